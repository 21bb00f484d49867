/*
 * Declares the controller that holds the panel history, the command queue and the containers for
 * its layers. Other code reaches it through `IUIController`, which the installer at the end binds
 * to the instance set on it. Opening, closing and returning to the root wait their turn while a
 * transition runs, so callers need not check for one, but the effect may come later than the call.
 */
#pragma once

#include <deque>

#include "engine/scene/Installer.h"
#include "frontend/panels/UIPanel.h"

namespace Pellimore::UIFramework {

/// Keeps one panel on each layer, and cross-fades from one to the next.
class UIController : public SceneComponent, public IUIController {
public:
    static void Describe(TypeBuilder<UIController>& type);

    void OpenPanel(const IPanelRequest& asked, Placed callback, bool showLoadingPanelFirst) override;
    void CloseActivePanel() override;
    void ReturnToRootPanel() override;
    const ReactiveProperty<bool>& IsOnRootPanel() const override { return isOnRootPanel; }
    void ReplaceNavigationHistory(History history) override;
    void RestoreNavigationHistory() override;
    void SaveNavigationHistory() override { UINavigationContext::SaveNavigationHistory(panelHistory); }

    float PanelTransitionTime() const { return panelTransitionTime; }
    const Observable<Ref<UIPanel>>& ActivatedPanel() const { return activatedPanel; }
    /// Lets the next command in the queue run, a frame from now.
    void CommandCompleted() { StartRoutine(ExecuteNextCommand()); }

private:
    void OnDestroyed() override;

    void OpenBehindLoadingPanel(const PanelRequest& request, Placed callback);
    void SetActivePanel(const PanelRequest& request, bool trackHistory, Placed callback);
    TimedRoutine InstantiatePanel(AssetRef<ObjectTemplate> panel, Ref<UIPanel> previousPanel, int layer,
                                  Placed callback);
    TimedRoutine Uncover(PanelRequest closed, PanelRequest below);
    void Dismiss(Ref<UIPanel> panel) const;
    Ref<UIPanel> PanelOn(int layer) const;
    TimedRoutine ExecuteNextCommand();

    std::vector<Ref<Transform>> panelContainers;  ///< By layer.
    float panelTransitionTime = 0.25f;
    PanelRequest loadingPanelRequest;

    // Oldest first: the front is the root and the back is the current panel. It grows before the
    // new panel has loaded, and loading panels are left out.
    History panelHistory;
    // The panel placed last, which can be the loading panel.
    Ref<UIPanel> activePanel;
    ReactiveProperty<bool> isOnRootPanel{false};
    Subject<Ref<UIPanel>> activatedPanel;
    // Commands that came during a transition, in order of arrival.
    std::deque<std::function<void()>> commandQueue;
    // True from the start of a load until the fade-in ends, and during the fade of a closed panel.
    bool transitioning = false;
};

}  // namespace Pellimore::UIFramework

using Pellimore::UIFramework::UIController;

class UIControllerInstaller : public Installer {
public:
    static void Describe(TypeBuilder<UIControllerInstaller>& type) {
        type.Field("uiController", &UIControllerInstaller::uiController);
    }

private:
    void InstallBindings(Container& container) override { container.Bind<IUIController>(uiController); }

    Ref<UIController> uiController;
};
