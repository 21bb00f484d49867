/*
 * Gives the menu's buttons their behaviour. PanelButton ties the click of the Button on its object
 * to Execute, which the derived buttons override to open a panel, close the active one or return
 * to the root. They act through an IUIController, either set in the scene data or found with
 * FindController.
 */
#include "frontend/panels/PanelButtons.h"

#include "engine/ui/controls/Button.h"
#include "frontend/panels/UIPanel.h"

namespace Pellimore::UIFramework {

void PanelButton::OnCreated() {
    GetObject().GetComponent<Button>()->onClick.AddListener({this, &PanelButton::Execute});
}

void CloseButton::OnStarted() {
    parentUIController = FindController();
    // Without a controller the button stays visible but does nothing, which is why Execute tests
    // the pointer again.
    if (!parentUIController)
        return Log::Warning("CloseButton:: Failed to Find a parent IUIController. This button won't work.");
    // Hides the button on the root panel, where there is nothing to close, and shows it again
    // elsewhere.
    parentUIController->IsOnRootPanel().Subscribe({this, [this](bool isOnRoot) { GetObject().SetActive(!isOnRoot); }});
}

void CloseButton::Execute() {
    if (parentUIController) parentUIController->CloseActivePanel();
}

void NavigationButton::Describe(TypeBuilder<NavigationButton>& type) {
    type.Base<PanelButton>();
    type.Field("panelRequest", &NavigationButton::panelRequest);
}

void PanelNavigationButton::Describe(TypeBuilder<PanelNavigationButton>& type) {
    type.Base<PanelButton>();
    type.Field("uiController", &PanelNavigationButton::uiController);
    type.Field("panelRequest", &PanelNavigationButton::panelRequest);
    type.Field("onLoadPanel", &PanelNavigationButton::onLoadPanel);
}

void PanelNavigationButton::Execute() {
    // Listeners run before the panel is requested, so they still act ahead of the transition.
    onLoadPanel.Invoke();
    (uiController ? uiController : FindController())->OpenPanel(panelRequest->Request());
}

void ReturnToRootButton::Describe(TypeBuilder<ReturnToRootButton>& type) {
    type.Base<PanelButton>();
    type.Field("enabledLoadingForIOS", &ReturnToRootButton::enabledLoadingForIOS);
    type.Field("enabledLoadingForGoogle", &ReturnToRootButton::enabledLoadingForGoogle);
    type.Field("enabledLoadingForAmazon", &ReturnToRootButton::enabledLoadingForAmazon);
    type.Field("enabledLoadingForSamsung", &ReturnToRootButton::enabledLoadingForSamsung);
    type.Field("loadingPanel", &ReturnToRootButton::loadingPanel);
}

void ReturnToRootButton::ReturnToRootPanel(bool isLoadingEnabled) {
    const Ref<IUIController> controller = FindController();
    // With loading enabled, the return waits until the loading panel has faded in, so the change
    // happens behind it.
    if (!isLoadingEnabled) return controller->ReturnToRootPanel();
    // The loading panel may replace this button's own.
    controller->OpenPanel(loadingPanel, Unowned([controller](Ref<UIPanel>) { controller->ReturnToRootPanel(); }));
}

}  // namespace Pellimore::UIFramework
