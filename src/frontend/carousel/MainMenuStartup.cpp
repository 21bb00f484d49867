#include "frontend/carousel/MainMenuStartup.h"

#include "engine/base/StaticReset.h"
#include "frontend/panels/UIPanel.h"

namespace {

bool initialized = false;
const StaticReset reset([] { initialized = false; });

}  // namespace

void MainMenuStartup::Describe(TypeBuilder<MainMenuStartup>& type) {
    type.Field("MainMenuPanel", &MainMenuStartup::MainMenuPanel);
    type.Field("LoadingPanel", &MainMenuStartup::LoadingPanel);
}

void MainMenuStartup::OnStarted() {
    controller = GetObject().GetComponent<IUIController>();
    if (!initialized) {
        controller->OpenPanel(LoadingPanel->Request(), {this, [this](Ref<UIPanel>) { OpenMainPanel(); }});
    } else if (UINavigationContext::NavigationHistory.empty()) {
        controller->OpenPanel(MainMenuPanel->Request());
    } else {
        controller->RestoreNavigationHistory();
    }
}

void MainMenuStartup::OpenMainPanel() {
    controller->ReplaceNavigationHistory({});
    controller->OpenPanel(MainMenuPanel->Request());
    initialized = true;
}
