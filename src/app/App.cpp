/*
 * Turns a run of the engine into this game. Configure adds the game's types and content folder to
 * the settings, and the constructor passes the result to the runtime before its own body runs, so
 * the caller's hook and Start find a running engine. Start sets up the loader and the project
 * object before it brings in the first scene.
 */
#include "app/App.h"

#include "activities/ActivityTypes.h"
#include "activities/crystals/CrystalTypes.h"
#include "activities/mixer/MixerTypes.h"
#include "core/CoreTypes.h"
#include "creator/CreatorTypes.h"
#include "devtools/DevtoolsTypes.h"
#include "engine/input/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/scene/loading/SceneLoader.h"
#include "frontend/FrontendTypes.h"
#include "input/TouchTypes.h"
#include "services/ServiceTypes.h"
#include "services/startup/GameLoader.h"
#include "trains/character/CharacterTypes.h"
#include "trains/journey/JourneyTypes.h"
#include "trains/junctions/JunctionTypes.h"
#include "trains/rails/RailTypes.h"
#include "trains/stops/StopTypes.h"
#include "world/WorldTypes.h"

namespace {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterServiceTypes(types);
    RegisterTouchTypes(types);
    RegisterRailTypes(types);
    RegisterCharacterTypes(types);
    RegisterJourneyTypes(types);
    RegisterJunctionTypes(types);
    RegisterStopTypes(types);
    RegisterWorldTypes(types);
    RegisterActivityTypes(types);
    RegisterCrystalTypes(types);
    RegisterMixerTypes(types);
    RegisterCreatorTypes(types);
    RegisterFrontendTypes(types);
    RegisterDevtoolsTypes(types);
    // Keep one folder to a line.
}

}  // namespace

RuntimeSettings App::Configure(RuntimeSettings settings) {
    // The caller's own callback is copied into the new one before it is replaced, and runs after
    // the game's types are registered. It may be empty.
    settings.registerTypes = [more = settings.registerTypes](TypeRegistry& types) {
        RegisterGameTypes(types);
        if (more) more(types);
    };
    std::vector<std::filesystem::path>& folders = settings.packs.folders;
    folders.insert(folders.begin(), "content");
    // Relative folders end up beside the executable, while an absolute path replaces the program
    // folder and stays as it was.
    for (std::filesystem::path& folder : folders) folder = Device::ProgramFolder() / folder;
    return settings;
}

void App::Start(const std::string& firstScene) {
    GameLoader::InitializeGameLoader();
    Instantiate(RequireAsset<ObjectTemplate>("services/project"));
    if (firstScene.empty()) return;
    SceneLoader::Get().Request(RequireAsset<SceneAsset>(firstScene));
    // Carries out the requested swap now, without waiting for a frame.
    SceneLoader::Get().RunPendingSwap();
}

App::App(const AppSettings& settings) : runtime(Configure(settings.runtime)) {
    if (settings.beforeStart) settings.beforeStart();
    Start(settings.firstScene);
}

// The runtime member is destroyed only after this body, so the engine still exists when quitting
// is announced.
App::~App() { AppLifecycle::Get().AnnounceQuit(); }
