#pragma once

#include <map>

#include "bake/frame/Yaml.h"

namespace Bake {

/// What recipes refer to by name. Each file is read once.
class RecipeBook {
public:
    /// Gives the text of a source file such as "models/tree.yaml", if there is one.
    using SourceFinder = std::function<std::optional<std::string>(const std::string& path)>;

    RecipeBook(SourceFinder findSource, ColorFinder palette)
        : findSource(std::move(findSource)), palette(std::move(palette)) {}

    /// `asker` is blamed if there is no such recipe.
    const Yaml& Get(const std::string& name, const Yaml& asker = {});
    const ColorFinder& Palette() const { return palette; }

private:
    SourceFinder findSource;
    ColorFinder palette;
    std::map<std::string, Yaml> recipes;
};

}  // namespace Bake
