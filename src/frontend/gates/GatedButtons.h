/*
 * Declares buttons that lead out of the menu through the age gate, and the component that reports
 * a failed gate. The buttons do their work in `Execute`.
 */
#pragma once

#include "frontend/panels/PanelButtons.h"
#include "services/dialogs/ModalDialogService.h"
#include "services/localization/LocalizationService.h"

/// Says that the age gate was failed.
class AgeGateFailureHandler : public SceneComponent {
public:
    static void Describe(TypeBuilder<AgeGateFailureHandler>& type);
    // Virtual, so a subclass can answer a failed gate differently.
    virtual void Execute();

private:
    std::string ageGateErrorMessage;  ///< A term.
    Ref<IModalDialogService> modalDialogService;
    Ref<ILocalizationService> localizationService;
};

/// Opens a panel behind the age gate.
class AgeGatePanelNavigationButton : public Pellimore::UIFramework::PanelButton {
public:
    static void Describe(TypeBuilder<AgeGatePanelNavigationButton>& type);
    void Execute() override;

private:
    Ref<IUIController> uiController;  ///< Optional.
    AssetRef<PanelRequestData> panelRequest;
    // Fires after the panel was asked for and the gate has closed.
    SceneEvent<> onLoadPanel;
    // Fires when the attempts run out, not when the player backs out.
    SceneEvent<> onAgeGateFailed;
};

class OpenURLButton : public Pellimore::UIFramework::PanelButton {
public:
    static void Describe(TypeBuilder<OpenURLButton>& type);
    void Execute() override { OpenURL(); }
    void OpenURL();

private:
    std::string url;
    bool requireAgeGate = false;
    // Needed only when `requireAgeGate` is set.
    Ref<AgeGateFailureHandler> ageGateFailureHandler;
};
