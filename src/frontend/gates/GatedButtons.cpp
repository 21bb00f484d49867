/*
 * Puts the age gate in front of panels and web addresses, and shows a message when it is failed.
 * Each button wraps its real action in a callback and hands it to `AgeGateController::Show`, so
 * nothing opens until the gate reports success.
 */
#include "frontend/gates/GatedButtons.h"

#include "engine/platform/AddressOpener.h"
#include "frontend/gates/AgeGate.h"

void AgeGateFailureHandler::Describe(TypeBuilder<AgeGateFailureHandler>& type) {
    type.Inject(&AgeGateFailureHandler::modalDialogService);
    type.Inject(&AgeGateFailureHandler::localizationService);
    type.Field("ageGateErrorMessage", &AgeGateFailureHandler::ageGateErrorMessage);
    type.Operation("Execute", &AgeGateFailureHandler::Execute);
}

// Both texts are looked up at the time of the call. The dialog's callbacks are empty, since
// nothing follows the message.
void AgeGateFailureHandler::Execute() {
    modalDialogService->ShowOptions(localizationService->GetLocalizedText(ageGateErrorMessage), {},
                                    {{localizationService->GetLocalizedText("Errors/ui_ok"), {}}});
}

void AgeGatePanelNavigationButton::Describe(TypeBuilder<AgeGatePanelNavigationButton>& type) {
    using Self = AgeGatePanelNavigationButton;
    type.Base<PanelButton>();
    type.Field("uiController", &Self::uiController);
    type.Field("panelRequest", &Self::panelRequest);
    type.Field("onLoadPanel", &Self::onLoadPanel);
    type.Field("onAgeGateFailed", &Self::onAgeGateFailed);
}

void AgeGatePanelNavigationButton::Execute() {
    // The controller is looked up only when the gate is passed, and only if none was set in the
    // scene.
    const auto open = [this] { (uiController ? uiController : FindController())->OpenPanel(panelRequest->Request()); };
    // On success the panel is opened first, then the gate closes, then `onLoadPanel` fires.
    // Backing out fires neither event.
    AgeGateController::Show({this, open}, {this, [this] { onAgeGateFailed.Invoke(); }},
                            {this, [this] { onLoadPanel.Invoke(); }});
}

void OpenURLButton::Describe(TypeBuilder<OpenURLButton>& type) {
    type.Base<PanelButton>();
    type.Field("url", &OpenURLButton::url);
    type.Field("requireAgeGate", &OpenURLButton::requireAgeGate);
    type.Field("ageGateFailureHandler", &OpenURLButton::ageGateFailureHandler);
}

void OpenURLButton::OpenURL() {
    const Action<> open(this, [this] { AddressOpener::Open(url); });
    // Without the gate the same action runs at once, and `ageGateFailureHandler` is never touched.
    requireAgeGate ? AgeGateController::Show(open, {this, [this] { ageGateFailureHandler->Execute(); }}) : open();
}
