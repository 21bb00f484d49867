/*
 * Resolves a scene or object into a tree of SceneNodes with no templates left to look up. Apply
 * builds each node, starting from its `from` template and laying the object's own entries over it.
 * ExpandModels runs only after the whole tree stands, so that everything declared for a model's
 * parts is there to be merged. Until then a path may lead to nodes nobody has declared: they carry
 * the path in `assumedBy`, and ExpandModels fails on those that no model part has replaced.
 */
#include "bake/scenes/SceneResolver.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "bake/scenes/ModelParts.h"

namespace Bake {
namespace {

const std::vector<std::string_view> StructureKeys{"name", "from", "components", "children"};
const std::vector<std::string_view> PropertyKeys{"model", "position", "rotation", "scale",    "active",
                                                 "layer", "tag",      "rails",    "onGround", "castsShadow"};

// Without a slash, npos + 1 wraps round to 0 and the whole path is returned.
std::string LastStep(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void Check(const Yaml& object) {
    if (!object.IsMap()) object.Fail("expected an object");
    std::vector<std::string_view> keys = StructureKeys;
    keys.insert(keys.end(), PropertyKeys.begin(), PropertyKeys.end());
    object.AllowOnly(keys);
    // The values are dropped here. The reads serve only to report one of the wrong type early.
    for (const char* key : {"position", "rotation", "scale"}) object[key].Or(Vec3{});
    for (const char* key : {"layer", "tag"}) object[key].Or("");
    object["active"].Or(true);
}

Yaml Overlaid(Yaml map, const Yaml& overrides) {
    for (const auto& [key, value] : overrides.Entries()) map = map.With(key, value);
    return map;
}

// Merges field by field: `{range: 8}` over `{range: 5, color: red}` gives `{range: 8, color:
// red}`. The word `remove` in place of the fields drops the component, which must exist.
Yaml MergeComponents(Yaml components, const Yaml& overrides) {
    for (const auto& [type, fields] : overrides.Entries()) {
        if (fields.IsScalar() && fields.As<std::string>() == "remove") {
            if (!components[type]) fields.Fail(fmt::format("there is no {} to remove", type));
            components = components.Without(type);
        } else {
            components =
                components.With(type, Overlaid(Yaml::Map(components[type].Entries(), fields.GetPlace()), fields));
        }
    }
    return components;
}

// Adds the steps that are missing, marked as assumed. The reference holds only until its parent's
// list of children grows again.
SceneNode& FollowPath(const Yaml& path, SceneNode& from) {
    SceneNode* node = &from;
    for (const std::filesystem::path& step : std::filesystem::path(path.As<std::string>())) {
        SceneNode* child = node->FindChild(step.string());
        node = child ? child : &node->children.emplace_back(SceneNode{.name = step, .assumedBy = path});
    }
    return *node;
}

/// A name picks out an inherited child. Any other object is new, so one list can place a template several times.
SceneNode& ChildFor(const Yaml& name, SceneNode& parent, size_t inheritedCount) {
    if (!name) return parent.children.emplace_back();
    const auto text = name.As<std::string>();
    if (text.find('/') != std::string::npos) return FollowPath(name, parent);
    SceneNode* child = parent.FindChild(text);
    // Children from `inheritedCount` onwards were added by the current list, so a repeated name
    // there makes another sibling. An assumed child is the exception: an earlier path created it,
    // and this object now fills it in.
    if (!child || (!child->assumedBy && child >= parent.children.data() + inheritedCount)) {
        return parent.children.emplace_back();
    }
    return *child;
}

/// Parts come first, in the model's order. What was declared for a part wins over its rest pose.
void MergeParts(std::vector<SceneNode> parts, SceneNode& node) {
    for (SceneNode& part : parts) {
        const auto declared = std::ranges::find(node.children, part.name, &SceneNode::name);
        if (declared == node.children.end()) continue;
        // Must run before the children are moved out below, since it merges the deeper parts into
        // them.
        MergeParts(std::move(part.children), *declared);
        part.properties = Overlaid(part.properties, declared->properties);
        // Taken over whole, because parts read from a model have no components of their own.
        part.components = declared->components;
        part.children = std::move(declared->children);
        // What is left in the list afterwards belongs to no part. Erasing also discards an
        // `assumedBy` mark, as the part now proves that the path was right.
        node.children.erase(declared);
    }
    node.children.insert(node.children.begin(), parts.begin(), parts.end());
}

}  // namespace

SceneTree SceneResolver::ResolveScene(const Yaml& scene) {
    SceneTree tree;
    // A scene may be a bare list of objects, which then has neither presets nor a landscape.
    if (!scene.IsList()) {
        scene.AllowOnly({"presets", "landscape", "objects"});
        tree.presets = MergeComponents(Yaml::Map({}), scene["presets"]);
        tree.landscape = scene["landscape"];
    }
    ApplyChildren(scene.IsList() ? scene : scene["objects"], tree.root);
    ExpandModels(tree.root);
    return tree;
}

SceneNode SceneResolver::ResolveObject(const Yaml& object) {
    SceneNode node;
    Apply(object, node);
    ExpandModels(node);
    return node;
}

SceneNode SceneResolver::Instantiate(const Yaml& from) {
    const auto name = from.As<std::string>();
    // `openTemplates` holds the templates being applied at the moment, outermost first. Using one
    // twice side by side is fine, since it is taken off the list when done; `a > b > a` is an
    // error.
    if (std::ranges::count(openTemplates, name) > 0) {
        from.Fail(fmt::format("a template contains itself: {} > {}", fmt::join(openTemplates, " > "), name));
    }
    const Yaml source = library.findTemplate(name);
    if (!source) from.Fail(fmt::format("there is no template '{}'", name));

    SceneNode node;
    openTemplates.push_back(name);
    Apply(source, node);
    openTemplates.pop_back();
    if (node.name.empty()) node.name = LastStep(name);
    return node;
}

void SceneResolver::Apply(const Yaml& object, SceneNode& node) {
    Check(object);
    const std::string name = object["name"].Or("");
    // Replaces the whole node, so it has to precede everything that the object itself sets.
    if (object["from"]) node = Instantiate(object["from"]);
    if (!name.empty()) node.name = LastStep(name);
    // Equal only if the name has no slash, in which case the object declares the node. With a path
    // such as `body/arm` the node is called `arm` and stays assumed.
    if (name == node.name) node.assumedBy = {};
    for (const auto& [key, value] : object.Entries()) {
        if (std::ranges::count(PropertyKeys, key) > 0) node.properties = node.properties.With(key, value);
    }
    node.components = MergeComponents(node.components, object["components"]);
    ApplyChildren(object["children"], node);
}

void SceneResolver::ApplyChildren(const Yaml& children, SceneNode& parent) {
    // Counted before the first child is added, so that ChildFor can tell inherited children from
    // new ones.
    const size_t inheritedCount = parent.children.size();
    for (const Yaml& child : children.Items()) Apply(child, ChildFor(child["name"], parent, inheritedCount));
}

void SceneResolver::ExpandModels(SceneNode& node) {
    // The parent has merged its model's parts by now, so a mark that is still set means the path
    // led nowhere.
    if (node.assumedBy) {
        node.assumedBy.Fail(
            fmt::format("there is no '{}' on the path {}", node.name, node.assumedBy.As<std::string>()));
    }
    // A null model cancels one inherited from a template.
    if (const Yaml model = node.properties["model"]; model && !model.IsNull()) {
        const auto name = model.As<std::string>();
        const std::optional<std::string> glb = library.findModel ? library.findModel(name) : std::nullopt;
        if (!glb) model.Fail(fmt::format("there is no model '{}'", name));
        const Yaml renderer = Yaml::Map({{"model", Yaml::Quoted(name)}});
        // The node's own components are laid on top, so its ModelRenderer fields win over the
        // generated one.
        node.components = MergeComponents(Yaml::Map({{"ModelRenderer", renderer}}), node.components);
        if (node.name.empty()) node.name = LastStep(name);
        MergeParts(ReadModelParts(*glb, model.GetPlace()), node);
    }
    // Comes after the merge, so that parts which were given a model of their own are expanded as
    // well.
    for (SceneNode& child : node.children) ExpandModels(child);
}

}  // namespace Bake
