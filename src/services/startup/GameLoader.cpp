#include "services/startup/GameLoader.h"

#include "core/ServiceContainer.h"
#include "engine/base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/scene/loading/SceneLoader.h"
#include "engine/ui/canvas/Canvas.h"
#include "services/configuration/ConfigurationService.h"
#include "services/console/ConsoleCameraFix.h"
#include "services/startup/FileSystemLog.h"

namespace {

constexpr const char* ConsoleTemplate = "services/ConsoleUI";
constexpr const char* EventSystemTemplate = "services/event-system";
constexpr int ConsoleSortingOrder = 100;

}  // namespace

const StaticReset GameLoader::reset([] {
    DeploymentTarget = "production";
    SceneInitialized = false;
});

void GameLoader::InitializeGameLoader() {
    DisableEngineAnalytics();
    Instance().Initialize();
}

bool GameLoader::IsStaging() { return Strings::EqualIgnoringCase(DeploymentTarget, StagingDeployment); }

/// The engine gathers no statistics of its own, so there is no switch to throw: the log only says so.
void GameLoader::DisableEngineAnalytics() { Log::Info("The engine's usage analytics are switched off at run time"); }

void GameLoader::ConfigureKonsole() {
    Instantiate(RequireAsset<ObjectTemplate>(ConsoleTemplate));
    FileSystemLog::Instance().Initialize();
    ConfigurationService::Instance().Initialize();
}

void GameLoader::AppSetup() {
    SetLegacyConsole();
    ConfigurationService& configuration = ConfigurationService::Instance();
    ServiceContainer::AddService<IConfigurationService>(&configuration);
    DeploymentTarget = configuration.DeploymentTarget();
}

void GameLoader::SetLegacyConsole() {
    ConsoleCameraFix::FixConsoleCamera();
    const Ref<SceneObject> console = Scene::Find("DebugConsole", Inactive::Include);
    if (!console) return;
    console->SetActive(Platform::IsDevelopmentBuild());
    if (!Platform::IsDevelopmentBuild()) return Log::Info("GameLoader::SetConsole - Should HIDE the debug console");
    Log::Info("GameLoader::SetConsole - Should SHOW the debug console");
    console->GetComponentInParent<Canvas>()->SetSortingOrder(ConsoleSortingOrder);
}

void GameLoader::OnInitialize() {
    if (SceneInitialized) return;
    ConfigureKonsole();
    Guarded(this, [] {
        AppSetup();
        Log::Info("[GameLoader::OnInitialize] Calling InitRemoteServices");
    });
    SceneInitialized = true;
    SceneLoader::Get().activeSceneChanged.AddListener({this, &GameLoader::ActiveSceneChangedEventHandler});
}

void GameLoader::ActiveSceneChangedEventHandler(const std::string& previous, const std::string& next) {
    Log::Info("GAME LOADER - Active Scene Changed from {} to {} ", previous, next);
    if (!EventSystem::Current()) Instantiate(RequireAsset<ObjectTemplate>(EventSystemTemplate));
}
