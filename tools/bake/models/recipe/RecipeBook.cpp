#include "bake/models/recipe/RecipeBook.h"

namespace Bake {

const Yaml& RecipeBook::Get(const std::string& name, const Yaml& asker) {
    if (const auto known = recipes.find(name); known != recipes.end()) return known->second;
    const std::string path = "models/" + name + ".yaml";
    const std::optional<std::string> text = findSource(path);
    if (!text) asker.Fail(fmt::format("there is no recipe '{}'", name));
    return recipes[name] =
               Yaml::Parse(*text, "content/" + path);  // Without the palette: here a `$name` is a parameter.
}

}  // namespace Bake
