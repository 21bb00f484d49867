/*
 * Holds a requested scene until the frame's last step, then takes down the old scene and builds
 * the new one. Building goes through blueprints: all objects are constructed, then their fields
 * are set, then they are awakened together. The active scene's presets are checked once at the
 * swap and applied whenever a component asks for them.
 */
#include "engine/scene/loading/SceneLoader.h"

#include "engine/assets/ContentFiles.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/Blueprint.h"

AssetRef<SceneAsset> SceneAsset::Load(const std::string& name) {
    Value data = ContentFiles::Get().ReadJson("scenes/" + name + ".json");
    data.AllowKeys({"presets", "objects"});
    return MakeAsset<SceneAsset>(std::move(data));
}

bool SceneLoader::Request(AssetRef<SceneAsset> scene) {
    // The first request wins, and a null scene is refused too.
    if (pending || !scene) return false;
    pending = std::move(scene);
    return true;
}

void SceneLoader::RunPendingSwap() {
    if (!pending) return;
    // Copied because `activeName` is overwritten before the event is sent. It is empty for the
    // first scene.
    const std::string previousName = activeName;
    Unload();
    // Emptied before the new objects awaken, so a request from their `OnCreated` is accepted for a
    // later swap. During `Unload` it is still set, so requests made then are refused.
    active = std::exchange(pending, nullptr);
    activeName = active->Name();
    CheckPresets();
    Guarded(active.Get(), [this] { AddObjectsOf(*active); });
    // Waits until the new scene is built, so that assets it shares with the old one are in use
    // again by now.
    AssetLibrary::Get().ReleaseUnused();
    activeSceneChanged.Invoke(previousName, activeName);
}

void SceneLoader::Unload() {
    if (!active) return;
    // The objects go before the scene's container is cleared, and listeners hear of it after both.
    Lifecycle::Get().DestroyAll(Lifecycle::Which::SceneOnly);
    Containers::Get().ForScene().Clear();
    sceneUnloaded.Invoke(activeName);
}

void SceneLoader::AddObjectsOf(const SceneAsset& scene) {
    // The blueprints keep a pointer to this string, so it is declared before them and outlives
    // them.
    const std::string file = scene.File();
    std::vector<Blueprint> blueprints;
    for (const Value& object : scene.Data()["objects"].AsList()) blueprints.emplace_back(object, file);

    std::vector<SceneObject*> roots;
    // Every root is constructed before any field is set, so the first can refer to the last.
    for (const Blueprint& each : blueprints) roots.push_back(&each.Construct(nullptr, Lifecycle::Get().Roots()));
    for (std::size_t i = 0; i < roots.size(); ++i) {
        blueprints[i].SetFields(*roots[i], nullptr, ObjectPath::ScenePaths::Follow);
    }
    Lifecycle::Get().Awaken(roots);
}

void SceneLoader::CheckPresets() const {
    // The lookups are made only for the errors they throw. The first `DataError` ends the check,
    // so at most one mistake is logged per swap.
    try {
        for (const auto& [typeName, fields] : active->Data()["presets"].AsMap()) {
            const TypeInfo& type = TypeRegistry::Get().Find(typeName);
            for (const auto& field : fields.AsMap()) type.GetField(field.key);
        }
    } catch (const DataError& failure) {
        Log::Error("{}: presets: {}", active->File(), failure.what());
    }
}

void SceneLoader::ApplyPreset(SceneComponent& component) const {
    if (!active) return;
    try {
        const TypeInfo& type = component.Type();
        // Presets are found by the component's exact type name. If reading fails, the error is
        // logged and the component stays on its object.
        type.ReadFields(component, active->Data()["presets"][type.Name()], ObjectPath(component.GetObject()));
    } catch (const DataError& failure) {
        Log::Error("{}: preset for {}: {}", active->File(), component.DebugName(), failure.what());
    }
}
