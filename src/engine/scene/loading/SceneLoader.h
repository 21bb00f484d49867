#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"

/// A file under content/scenes/, read but not built.
class SceneAsset final : public Asset {
public:
    static AssetRef<SceneAsset> Load(const std::string& name);

    explicit SceneAsset(Value data) : data(std::move(data)) {}

    const Value& Data() const { return data; }
    std::string File() const { return "scenes/" + AssetName() + ".yaml"; }

private:
    Value data;
};

/// Replaces the active scene with another, between frames.
class SceneLoader : public Global<SceneLoader> {
public:
    /// The swap happens at the end of the frame. Returns false, and does nothing, when one is pending already.
    bool Request(AssetRef<SceneAsset> scene);
    bool IsSwapPending() const { return static_cast<bool>(pending); }
    /// The last step of a frame. It must not be called from anything that the old scene is running.
    void RunPendingSwap();

    /// Builds another scene's objects into the active one, at once. Its presets are not used.
    static void AddObjectsOf(const SceneAsset& scene);

    const std::string& ActiveName() const { return activeName; }

    /// Sets the fields that the scene presets for this type of component, as it is added at run time.
    void ApplyPreset(SceneComponent& component) const;

    /// With the old scene's name, once its objects are gone.
    Event<const std::string&> sceneUnloaded;
    /// With the old and the new name, after the new scene's `OnCreated` calls and before its `OnStarted` calls.
    Event<const std::string&, const std::string&> activeSceneChanged;

private:
    void Unload();
    void CheckPresets() const;

    AssetRef<SceneAsset> active;
    AssetRef<SceneAsset> pending;
    std::string activeName;
};
