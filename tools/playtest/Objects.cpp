#include "playtest/Objects.h"

#include "engine/scene/Scene.h"
#include "input/IJourneyView.h"
#include "playtest/script/MemberPath.h"
#include "playtest/script/PlayFailure.h"

namespace Playtest {
namespace {

Ref<SceneObject> JourneysEngine() {
    const Ref<IJourneyView> journey = Scene::FindComponent<IJourneyView>();
    return journey ? journey->EngineObject() : nullptr;
}

/// Names for objects whose own name depends on the game's state, each with how to find its object now.
const std::map<std::string_view, Ref<SceneObject> (*)()> Aliases = {{"Engine", JourneysEngine}};

/// `object` itself when the path is empty.
Ref<SceneObject> Below(Ref<SceneObject> object, std::string_view path) {
    if (!object || path.empty()) return object;
    const Ref<Transform> descendant = object->GetTransform().Find(path);
    return descendant ? &descendant->GetObject() : nullptr;
}

Ref<SceneObject> FindByAlias(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto alias = Aliases.find(path.substr(0, slash));
    if (alias == Aliases.end()) return nullptr;
    return Below(alias->second(), slash == path.npos ? "" : path.substr(slash + 1));
}

/// "Platform:PlatformPeopleRespawner.PeopleAtPlatform.0/Swivel": the object that a member refers to, for those that
/// the game names by chance, and a path below it.
Ref<SceneObject> FindByMember(std::string_view path) {
    const std::size_t colon = path.find(':');
    if (colon == path.npos) return nullptr;
    const std::size_t slash = path.find('/', colon);
    Value value;
    try {
        value = MemberPath(std::string(path.substr(0, slash))).Read();
    } catch (const PlayFailure&) {
        return nullptr;
    }
    const Ref<Object> referred = value.IsObject() ? value.AsObject() : nullptr;
    const Ref<SceneComponent> component = referred.As<SceneComponent>();
    const Ref<SceneObject> object = component ? &component->GetObject() : referred.As<SceneObject>();
    return Below(object, slash == path.npos ? "" : path.substr(slash + 1));
}

}  // namespace

Ref<SceneObject> FindObject(std::string_view path) {
    if (const Ref<SceneObject> aliased = FindByAlias(path)) return aliased;
    if (const Ref<SceneObject> referred = FindByMember(path)) return referred;
    if (const Ref<SceneObject> active = Scene::Find(path)) return active;
    return Scene::Find(path, Inactive::Include);
}

SceneObject& RequireObject(std::string_view path) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object) throw PlayFailure("the scene {} has no object {}", Scene::Name(), path);
    return *object;
}

}  // namespace Playtest
