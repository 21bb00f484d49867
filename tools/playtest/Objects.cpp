#include "playtest/Objects.h"

#include "engine/scene/Scene.h"
#include "input/IJourneyView.h"
#include "playtest/PlayFailure.h"

namespace Playtest {
namespace {

Ref<SceneObject> JourneysEngine() {
    const Ref<IJourneyView> journey = Scene::FindComponent<IJourneyView>();
    return journey ? journey->EngineObject() : nullptr;
}

/// Names for objects whose own name depends on the game's state, each with how to find its object now.
const std::map<std::string_view, Ref<SceneObject> (*)()> Aliases = {{"Engine", JourneysEngine}};

Ref<SceneObject> FindByAlias(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto alias = Aliases.find(path.substr(0, slash));
    const Ref<SceneObject> object = alias == Aliases.end() ? nullptr : alias->second();
    if (!object || slash == path.npos) return object;
    const Ref<Transform> descendant = object->GetTransform().Find(path.substr(slash + 1));
    return descendant ? &descendant->GetObject() : nullptr;
}

}  // namespace

Ref<SceneObject> FindObject(std::string_view path) {
    if (const Ref<SceneObject> aliased = FindByAlias(path)) return aliased;
    if (const Ref<SceneObject> active = Scene::Find(path)) return active;
    return Scene::Find(path, Inactive::Include);
}

SceneObject& RequireObject(std::string_view path) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object) throw PlayFailure("the scene {} has no object {}", Scene::Name(), path);
    return *object;
}

}  // namespace Playtest
