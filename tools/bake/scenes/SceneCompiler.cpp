/*
 * Compiles YAML text held in memory, taking templates and models from the caller's functions.
 * Scenes and templates are parsed, resolved by a SceneResolver and written as JSON, while plain
 * data skips the resolver.
 */
#include "bake/scenes/SceneCompiler.h"

#include "bake/frame/Json.h"
#include "bake/scenes/SceneResolver.h"

namespace Bake {
namespace {

SceneResolver ResolverFor(const TemplateFinder& find, const ModelFinder& findModel) {
    const auto findTemplate = [find](const std::string& name) {
        const std::optional<std::string> text = find ? find(name) : std::nullopt;
        // The path makes errors name the template. An empty Yaml tells the resolver that there is
        // none, as does a missing finder.
        return text ? Yaml::Parse(*text, "templates/" + name + ".yaml") : Yaml();
    };
    return SceneResolver({findTemplate, findModel});
}

}  // namespace

std::string CompileScene(const std::string& yaml, const TemplateFinder& find, const ModelFinder& findModel) {
    return ToJson(ResolverFor(find, findModel).ResolveScene(Yaml::Parse(yaml, "scene")));
}

std::string CompileTemplate(const std::string& yaml, const TemplateFinder& find, const ModelFinder& findModel) {
    return ToJson(ResolverFor(find, findModel).ResolveObject(Yaml::Parse(yaml, "template")));
}

std::string CompileData(const std::string& yaml) { return ToJson(Yaml::Parse(yaml, "data")); }

}  // namespace Bake
