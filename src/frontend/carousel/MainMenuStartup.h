#pragma once

#include "frontend/panels/IUIController.h"

/// Opens the menu: the first time behind a loading panel, and later where it was left.
class MainMenuStartup : public SceneComponent {
public:
    static void Describe(TypeBuilder<MainMenuStartup>& type);

private:
    void OnStarted() override;
    /// Should the loading panel never report that it is in place.
    TimedRoutine Fallback();
    void OpenMainPanel();

    AssetRef<PanelRequestData> MainMenuPanel;
    AssetRef<PanelRequestData> LoadingPanel;
    float timeout = 3;  ///< Seconds.
    Ref<IUIController> controller;
};
