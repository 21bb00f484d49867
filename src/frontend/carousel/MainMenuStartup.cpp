/*
 * Decides which panel the menu scene shows when it starts. A file-level flag outlives the
 * component: while it is false the loading panel comes first and the main panel follows, and
 * afterwards the saved navigation history is restored, or the main panel opened if that history is
 * empty.
 */
#include "frontend/carousel/MainMenuStartup.h"

#include "engine/base/StaticReset.h"
#include "frontend/panels/UIPanel.h"

namespace {

bool initialized = false;  ///< Whether the main panel has been opened in this run.
const StaticReset reset([] { initialized = false; });

}  // namespace

void MainMenuStartup::Describe(TypeBuilder<MainMenuStartup>& type) {
    type.Field("MainMenuPanel", &MainMenuStartup::MainMenuPanel);
    type.Field("LoadingPanel", &MainMenuStartup::LoadingPanel);
}

void MainMenuStartup::OnStarted() {
    controller = GetObject().GetComponent<IUIController>();
    if (!initialized) {
        const auto placed = [this](Ref<UIPanel>) {
            StartRoutine(Fallback());
            OpenMainPanel();
        };
        controller->OpenPanel(*LoadingPanel, {this, placed});
    } else if (UINavigationContext::NavigationHistory.empty()) {
        controller->OpenPanel(*MainMenuPanel);
    } else {
        controller->RestoreNavigationHistory();
    }
}

TimedRoutine MainMenuStartup::Fallback() {
    co_await Seconds(timeout);
    if (!initialized) OpenMainPanel();
}

void MainMenuStartup::OpenMainPanel() {
    // Empties the history before the main panel opens, so the loading panel is not left in it.
    controller->ReplaceNavigationHistory({});
    controller->OpenPanel(*MainMenuPanel);
    initialized = true;
}
