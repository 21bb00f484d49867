/*
 * Buttons that turn clicks into calls on a panel controller, and a component that opens the first
 * panel. `PanelButton` holds the shared part: a hook for the click and a search for the controller
 * at or above the button. Each subclass adds its `Execute`, with the request to open set on it as
 * data. The buttons keep no history themselves; that is the controller's.
 */
#pragma once

#include "engine/events/SceneEvent.h"
#include "frontend/panels/IUIController.h"

namespace Pellimore::UIFramework {

/// A click of the button beside it calls `Execute`.
class PanelButton : public SceneComponent {
public:
    static void Describe(TypeBuilder<PanelButton>& type) { type.Operation("Execute", &PanelButton::Execute); }
    virtual void Execute() = 0;

protected:
    void OnCreated() override;
    /// The one on or above this object.
    Ref<IUIController> FindController() const { return GetObject().GetComponentInParent<IUIController>(); }
};

/// Hides itself on the root panel.
class CloseButton : public PanelButton {
public:
    void Execute() override;

private:
    void OnStarted() override;

    Ref<IUIController> parentUIController;
};

class NavigationButton : public PanelButton {
public:
    static void Describe(TypeBuilder<NavigationButton>& type);
    // The controller is looked up at each click and not kept, so the button must sit at or below
    // one by then.
    void Execute() override { FindController()->OpenPanel(panelRequest); }

private:
    PanelRequest panelRequest;
};

class PanelNavigationButton : public PanelButton {
public:
    static void Describe(TypeBuilder<PanelNavigationButton>& type);
    void Execute() override;

private:
    Ref<IUIController> uiController;  ///< Optional.
    AssetRef<PanelRequestData> panelRequest;
    SceneEvent<> onLoadPanel;
};

class ReturnToRootButton : public PanelButton {
public:
    static void Describe(TypeBuilder<ReturnToRootButton>& type);
    void Execute() override { ReturnToRootPanel(enabledLoadingForGoogle); }
    void ReturnToRootPanel(bool isLoadingEnabled);

private:
    bool enabledLoadingForIOS = false;
    bool enabledLoadingForGoogle = false;
    bool enabledLoadingForAmazon = false;
    bool enabledLoadingForSamsung = false;
    PanelRequest loadingPanel;
};

class FirstPanelSetter : public SceneComponent {
public:
    static void Describe(TypeBuilder<FirstPanelSetter>& type) {
        type.Field("firstPanel", &FirstPanelSetter::firstPanel);
    }

private:
    // Looks on its own object only. On an empty history this request becomes entry 0, the one to
    // which `ReturnToRootPanel` goes back.
    void OnStarted() override { GetObject().GetComponent<IUIController>()->OpenPanel(firstPanel); }

    PanelRequest firstPanel;
};

}  // namespace Pellimore::UIFramework
