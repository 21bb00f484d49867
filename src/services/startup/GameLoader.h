#pragma once

#include "core/Singleton.h"
#include "engine/base/StaticReset.h"

/// Brings up the console, the run log and the configuration before the first scene, and sees that every scene has an
/// event system. It loads no scene itself.
class GameLoader : public Singleton<GameLoader> {
public:
    static constexpr const char* StagingDeployment = "staging";

    static void InitializeGameLoader();
    static bool IsStaging();

    static inline std::string DeploymentTarget = "production";

    /// Installs the debug service and adds a scene validator to this object. Nothing calls it; it is defined with
    /// the developer tools.
    void SetupDebugMenu();

private:
    static void DisableEngineAnalytics();
    static void ConfigureKonsole();
    static void AppSetup();
    static void SetLegacyConsole();

    void OnInitialize() override;
    void ActiveSceneChangedEventHandler(const std::string& previous, const std::string& next);

    static inline bool SceneInitialized = false;
    static const StaticReset reset;
};
