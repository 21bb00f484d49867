#pragma once

#include "frontend/panels/PanelButtons.h"

class Image;

/// Loads a scene behind a loading panel.
class SceneTransitionButton : public Pellimore::UIFramework::PanelButton {
public:
    static void Describe(TypeBuilder<SceneTransitionButton>& type);
    void Execute() override;

private:
    Ref<IUIController> uiController;  ///< Optional.
    SceneReference sceneAsset;
    AssetRef<PanelRequestData> loadingPanelRequest;
    bool saveNavigationHistory = false;
};

namespace Cindergrove::UI {

/// Opens a pack's panel.
class PlayPackButton : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlayPackButton>& type);
    void ShowPanel() { uiController->OpenPanel(panelRequest->Request()); }

private:
    Ref<IUIController> uiController;
    AssetRef<PanelRequestData> panelRequest;
};

}  // namespace Cindergrove::UI

using Cindergrove::UI::PlayPackButton;

/// Shows the picture of the journey that is being launched.
class JourneyLoadingIcon : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneyLoadingIcon>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<Image> loadingImage;
};

namespace Cindergrove::Initialization {

/// Moves on to the next scene after a while.
class TimedSceneLoad : public SceneComponent {
public:
    static void Describe(TypeBuilder<TimedSceneLoad>& type);
    void OverrideSceneToLoad(SceneReference targetScene) { sceneToLoad = std::move(targetScene); }

private:
    void OnStarted() override { StartRoutine(LoadLater()); }
    TimedRoutine LoadLater();

    SceneReference sceneToLoad;
    float loadSceneTime = 4;  ///< Seconds.
};

}  // namespace Cindergrove::Initialization

using Cindergrove::Initialization::TimedSceneLoad;

/// Where another store's build would go instead. This build leaves it alone.
class TimedSceneLoadOverride : public SceneComponent {
public:
    static void Describe(TypeBuilder<TimedSceneLoadOverride>& type) {
        type.Field("targetScene", &TimedSceneLoadOverride::targetScene);
    }

private:
    SceneReference targetScene;
};

class AppleArcadeOverrideTimedSceneLoad : public TimedSceneLoadOverride {};
class PlaytestCloudOverrideTimedSceneLoad : public TimedSceneLoadOverride {};
