/*
 * Gives a component type one shared instance, found in the scene or made on demand. `Instance`
 * caches the result of `FindOrCreate`, so the scene is searched when the cached reference is null.
 * Once the app is quitting it returns null, even if an instance exists, so callers must be ready
 * for that.
 */
#pragma once

#include "engine/input/AppLifecycle.h"
#include "engine/scene/Scene.h"

/// Base of a component of which the app has one. Unlike `Singleton`, it adopts one that a scene brought.
template <class T>
class CloudSingleton : public SceneComponent {
public:
    /// Null once the app is quitting.
    static Ref<T> Instance() {
        if (AppLifecycle::IsQuitting()) {
            Log::Warning("[{}<{}>] Instance will not be returned because the application is quitting.", Base, Kind());
            return nullptr;
        }
        // A reference to a destroyed component tests as null, so losing the instance leads to a
        // new search here.
        if (!instance) instance = FindOrCreate();
        return instance;
    }

private:
    static constexpr const char* Base = "CloudSingleton";

    static std::string_view Kind() { return TypeOf<T>().Name(); }

    static Ref<T> FindOrCreate() {
        const std::vector<Ref<T>> found = Scene::FindComponents<T>();
        if (found.empty()) return Create();
        if (found.size() > 1) {
            Log::Warning(
                "[{0}<{1}>] There should never be more than one {0} of type {1} in the scene, but {2} were "
                "found. The first instance found will be used, and all others will be destroyed.",
                Base, Kind(), found.size());
        }
        // Keeps index 0 and destroys the rest: of three found, 1 and 2 go. With one found, the
        // loop does not run.
        for (std::size_t i = 1; i < found.size(); ++i) Destroy(found[i]);
        return found.front();
    }

    static Ref<T> Create() {
        Log::Info(
            "[{}<{}>] An instance is needed in the scene and no existing instances were found, so a new instance "
            "will be created.",
            Base, Kind());
        SceneObject& object = SceneObject::Create(fmt::format("({}){}", Base, Kind()));
        // Without this the new object would go with the scene it was made in. An adopted one gets
        // no such call here.
        object.KeepAcrossLoads();
        return object.AddComponent<T>();
    }

    static inline Ref<T> instance;
};
