/*
 * Builds the engine's JSON from a merged scene by copying it into a Yaml tree and serialising
 * that. Export and ExportAll call each other to walk down the hierarchy. Only the keys that Export
 * names get through, so a property that the engine should see has to be added there.
 */
#include "bake/scenes/SceneTree.h"

#include <algorithm>

#include "bake/frame/Json.h"

namespace Bake {
namespace {

Yaml ExportAll(const std::vector<SceneNode>& objects);

Yaml Export(const SceneNode& object) {
    std::vector<Yaml::Entry> entries;
    if (!object.name.empty()) entries.emplace_back("name", Yaml::Quoted(object.name));
    for (const char* key : {"position", "rotation", "scale"}) {
        const Yaml value = object.properties[key];
        // A single value stands for all three axes: a scale of 2 becomes [2, 2, 2].
        if (value) entries.emplace_back(key, value.IsList() ? value : Yaml::List({value, value, value}));
    }
    for (const char* key : {"active", "layer", "tag"}) {
        if (const Yaml value = object.properties[key]) entries.emplace_back(key, value);
    }
    if (!object.components.Entries().empty()) entries.emplace_back("components", object.components);
    if (!object.children.empty()) entries.emplace_back("children", ExportAll(object.children));
    return Yaml::Map(std::move(entries));
}

Yaml ExportAll(const std::vector<SceneNode>& objects) {
    std::vector<Yaml> items;
    for (const SceneNode& object : objects) items.push_back(Export(object));
    return Yaml::List(std::move(items));
}

}  // namespace

// The first match wins. The pointer leads into `children`, so adding or removing a child there can
// leave it dangling.
SceneNode* SceneNode::FindChild(std::string_view childName) {
    const auto found = std::ranges::find(children, childName, &SceneNode::name);
    return found == children.end() ? nullptr : &*found;
}

std::string ToJson(const SceneTree& scene) {
    const Yaml presets = Yaml::Map(scene.presets.Entries());
    return ToJson(Yaml::Map({{"presets", presets}, {"objects", ExportAll(scene.root.children)}}));
}

std::string ToJson(const SceneNode& object) { return ToJson(Export(object)); }

Yaml ToYaml(Vec3 vector) {
    const auto number = [](float value) { return Yaml::Plain(fmt::format("{:.5f}", value)); };
    return Yaml::List({number(vector.x), number(vector.y), number(vector.z)});
}

}  // namespace Bake
