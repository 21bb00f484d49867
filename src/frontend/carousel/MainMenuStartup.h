#pragma once

#include "frontend/panels/IUIController.h"

/// Opens the menu: the first time behind a loading panel, and later where it was left.
class MainMenuStartup : public SceneComponent {
public:
    static void Describe(TypeBuilder<MainMenuStartup>& type);

private:
    void OnStarted() override;
    void OpenMainPanel();

    AssetRef<PanelRequestData> MainMenuPanel;
    AssetRef<PanelRequestData> LoadingPanel;
    Ref<IUIController> controller;
};
