/*
 * Looks through the hierarchy on behalf of the whole scene. `Search` walks depth first, parents
 * before children, and stops at the first object its callback returns; the public functions differ
 * mainly in that callback.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/SceneLoader.h"

namespace {

bool IsWanted(const SceneObject& object, Inactive inactive) {
    return object.IsActiveInHierarchy() || inactive == Inactive::Include;
}

/// The first object that `pick` returns as it is shown each one.
template <class Pick>
Ref<SceneObject> Search(const TransformList& siblings, Inactive inactive, const Pick& pick) {
    for (const Transform& each : siblings) {
        // Leaves out the whole subtree, since nothing below an inactive object is active in the
        // hierarchy.
        if (!IsWanted(each.GetObject(), inactive)) continue;
        if (const Ref<SceneObject> picked = pick(each.GetObject())) return picked;
        if (const Ref<SceneObject> picked = Search(each.Children(), inactive, pick)) return picked;
    }
    return nullptr;
}

}  // namespace

const std::string& Scene::Name() { return SceneLoader::Get().ActiveName(); }

const TransformList& Scene::Roots() { return Lifecycle::Get().Roots(); }

Ref<SceneObject> Scene::Find(std::string_view path, Inactive inactive) {
    const bool isFromTop = path.starts_with('/');
    if (isFromTop) path.remove_prefix(1);
    const std::size_t slash = path.find('/');

    return Search(Roots(), inactive, [&](SceneObject& object) -> SceneObject* {
        // For "Engine/Head" this compares "Engine" and then looks up "Head" from there. If that
        // fails, the walk goes on to the next "Engine". A leading '/' admits only objects without
        // a parent.
        if (object.Name() != path.substr(0, slash) || (isFromTop && object.GetTransform().Parent())) return nullptr;
        if (slash == std::string_view::npos) return &object;
        const Ref<Transform> found = object.GetTransform().Find(path.substr(slash + 1));
        return found && IsWanted(found->GetObject(), inactive) ? &found->GetObject() : nullptr;
    });
}

std::vector<Ref<SceneObject>> Scene::Objects(Inactive inactive) {
    std::vector<Ref<SceneObject>> objects;
    // The callback never picks anything, so the walk visits every wanted object.
    Search(Roots(), inactive, [&](SceneObject& object) {
        objects.emplace_back(object);
        return nullptr;
    });
    return objects;
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
    return Search(Roots(), Inactive::Skip,
                  [&](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}
