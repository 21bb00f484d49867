/*
 * Keeps one map from type to provider for the whole program and answers lookups from it. Types
 * that should go with the scene are also listed in a tracker, made on first need, which removes
 * them when a scene is unloaded.
 */
#include "core/ServiceContainer.h"

#include <map>

#include "engine/base/StaticReset.h"
#include "engine/scene/loading/SceneLoader.h"

namespace Pellimore::Core {
namespace {

struct Service {
    Ref<Object> provider;
    // Null when the provider lives elsewhere; otherwise the share that keeps it alive.
    std::shared_ptr<Object> ownership;
};

class SceneTracker : public Object {
public:
    SceneTracker() { SceneLoader::Get().sceneUnloaded.AddListener({this, &SceneTracker::OnSceneUnloaded}); }

    std::vector<std::type_index> activeSceneCollection;

private:
    void OnSceneUnloaded(const std::string&) {
        // The list is swapped out first, so a type scheduled during the removals waits for the
        // next unload. A type listed twice, or already removed by hand, only logs a warning.
        for (const std::type_index type : std::exchange(activeSceneCollection, {}))
            ServiceContainer::RemoveService(type);
    }
};

std::map<std::type_index, Service> collection;
std::unique_ptr<SceneTracker> sceneTracker;

const StaticReset reset([] {
    // The map is already empty when the old entries are destroyed, so a destructor that calls the
    // container does not meet a half-cleared map.
    std::exchange(collection, {}).clear();
    sceneTracker.reset();
});

}  // namespace

void ServiceContainer::Add(std::type_index type, Ref<Object> provider, std::shared_ptr<Object> ownership) {
    collection[type] = {provider, std::move(ownership)};
}

Ref<Object> ServiceContainer::Find(std::type_index type) {
    const auto found = collection.find(type);
    if (found != collection.end()) return found->second.provider;
    Log::Warning("No service exists for type {0}", FullTypeName(type));
    return nullptr;
}

void ServiceContainer::RemoveService(std::type_index type) {
    if (collection.erase(type) == 0) Log::Warning("No service of type {0} to remove", FullTypeName(type));
}

void ServiceContainer::RemoveServiceOnSceneEnd(std::type_index type) {
    if (!sceneTracker) sceneTracker = std::make_unique<SceneTracker>();
    sceneTracker->activeSceneCollection.push_back(type);
}

}  // namespace Pellimore::Core
