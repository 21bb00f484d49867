/*
 * Opens, closes and cross-fades panels, one command at a time. A command runs at once or, while
 * `transitioning` is set, waits in `commandQueue`; its end calls `CommandCompleted`, which starts
 * the next a frame later. An open goes through `SetActivePanel`, which records and loads, and then
 * `InstantiatePanel`, which fades and hands over. Closing pops the history and either uncovers a
 * panel still standing on a lower layer or loads the earlier one again.
 */
#include "frontend/panels/UIController.h"

#include "engine/base/StaticReset.h"
#include "engine/ui/canvas/Canvas.h"
#include "services/content/ContentAssetLoader.h"

namespace {

const StaticReset reset(UINavigationContext::ClearNavigationHistory);

}  // namespace

void UIController::Describe(TypeBuilder<UIController>& type) {
    type.Field("panelContainers", &UIController::panelContainers);
    type.Field("panelTransitionTime", &UIController::panelTransitionTime);
    type.Field("loadingPanelRequest", &UIController::loadingPanelRequest);
    type.Property("activePanel", &UIController::activePanel);
    type.Property("transitioning", &UIController::transitioning);
}

void UIController::OnDestroyed() {
    for (const PanelRequest& request : panelHistory) request.panelAsset.Release();
}

void UIController::OpenPanel(const IPanelRequest& asked, Placed callback, bool showLoadingPanelFirst) {
    // Copied, because the command may wait in the queue after the caller's request is gone.
    const PanelRequest request = PanelRequest::Of(asked);
    if (transitioning)
        return commandQueue.push_back([=, this] { OpenPanel(request, callback, showLoadingPanelFirst); });
    // `source` counts too: the same panel and layer asked for through two data assets are two
    // entries.
    if (!panelHistory.empty() && panelHistory.back() == request) {
        Log::Info("UIController::OpenPanel: Trying to open currently active panel. Dismissing request.");
        return CommandCompleted();
    }
    // The old panel may be on another layer, where `SetActivePanel` would not reach it, so its
    // touches are cut off here.
    if (activePanel) activePanel->SetActive(false);
    showLoadingPanelFirst ? OpenBehindLoadingPanel(request, callback) : SetActivePanel(request, true, callback);
}

void UIController::OpenBehindLoadingPanel(const PanelRequest& request, Placed callback) {
    const auto open = [=, this](Ref<UIPanel> loading) {
        const auto reveal = [=, this](Ref<UIPanel> panel) {
            Dismiss(loading);
            callback(panel);
        };
        SetActivePanel(request, true, {this, reveal});
    };
    // The loading panel goes on the requested layer and not its own, so the real panel then
    // replaces it there. It stays out of the history, so closing never leads back to it.
    SetActivePanel({loadingPanelRequest.panelAsset, request.layer}, false, {this, open});
}

void UIController::SetActivePanel(const PanelRequest& request, bool trackHistory, Placed callback) {
    const Ref<UIPanel> previous = PanelOn(request.layer);
    // Set before loading, so that commands arriving while the asset loads are queued too.
    transitioning = true;
    if (previous) previous->SetActive(false);
    if (trackHistory) panelHistory.push_back(request);
    const auto create = [=, this, layer = request.layer](AssetRef<ObjectTemplate> panel) {
        StartRoutine(InstantiatePanel(panel, previous, layer, callback));
    };
    ContentAssetLoader::LoadAsset<ObjectTemplate>(request.panelAsset, {this, create});
}

TimedRoutine UIController::InstantiatePanel(AssetRef<ObjectTemplate> panel, Ref<UIPanel> previousPanel, int layer,
                                            Placed callback) {
    activePanel = Instantiate<UIPanel>(panel, panelContainers.at(layer));
    activePanel->Setup(this);
    activePanel->SetActive(false);
    activePanel->SetAlpha(0);
    activePanel->FadeIn(panelTransitionTime);
    if (previousPanel) previousPanel->FadeOut(panelTransitionTime);
    isOnRootPanel.Set(panelHistory.size() < 2);
    if (const auto canvas = activePanel->GetObject().GetComponentInChildren<Canvas>()) canvas->SetSortingOrder(layer);

    co_await Seconds(panelTransitionTime);
    co_await NextFrame();
    // Cleared before the callback, which may start another transition, as the loading panel's
    // does; clearing it afterwards would let queued commands into that one.
    transitioning = false;
    if (activePanel) activePanel->SetActive(true);
    if (previousPanel) {
        previousPanel->GetObject().SetActive(false);  // Or the callback would still find it on its layer.
        Destroy(previousPanel->GetObject());
    }
    callback(activePanel);
    activatedPanel.OnNext(activePanel);
    CommandCompleted();
}

void UIController::CloseActivePanel() {
    if (transitioning) return commandQueue.push_back([this] { CloseActivePanel(); });
    if (panelHistory.size() > 1) {
        const PanelRequest closed = panelHistory.back();
        panelHistory.pop_back();
        // With layers 0 and 1 in the history, closing 1 finds the panel on 0 still standing. With
        // 0 and 0, the earlier panel was destroyed when it was replaced and has to be loaded
        // again.
        if (panelHistory.back().layer < closed.layer) {
            StartRoutine(Uncover(closed, panelHistory.back()));
        } else {
            SetActivePanel(panelHistory.back(), false, {});
        }
    } else {
        CommandCompleted();
    }
    isOnRootPanel.Set(panelHistory.size() < 2);
}

TimedRoutine UIController::Uncover(PanelRequest closed, PanelRequest below) {
    transitioning = true;
    activePanel->SetActive(false);
    Dismiss(activePanel);
    co_await Seconds(panelTransitionTime);
    transitioning = false;
    // Released only after the fade, during which the closed panel is still drawn.
    closed.panelAsset.Release();

    activePanel = PanelOn(below.layer);
    if (activePanel) {
        activePanel->SetActive(true);
        CommandCompleted();
    } else {
        SetActivePanel(below, false, {});  // A restored history placed only its last panel.
    }
}

void UIController::ReturnToRootPanel() {
    if (transitioning) return commandQueue.push_back([this] { ReturnToRootPanel(); });
    // Runs once the root is in place, so the panels on other layers stay up until then.
    const auto sweep = [this](Ref<UIPanel> root) {
        for (int layer = 0; layer < std::ssize(panelContainers); ++layer) {
            if (PanelOn(layer) != root) Dismiss(PanelOn(layer));
        }
    };
    panelHistory = {panelHistory.at(0)};
    SetActivePanel(panelHistory.front(), false, {this, sweep});
}

// Changes the list and opens nothing. Its last entry should stand for the panel on screen, since
// closing pops that one and goes to the entry before.
void UIController::ReplaceNavigationHistory(History history) {
    panelHistory = std::move(history);
    if (!panelHistory.empty()) isOnRootPanel.Set(false);
}

// Needs at least one saved entry. Takes them out of the static context, leaving it empty, and
// opens the last without recording it a second time.
void UIController::RestoreNavigationHistory() {
    panelHistory = std::exchange(UINavigationContext::NavigationHistory, {});
    Log::Info("RestoreNavigationHistory::{}", panelHistory.size());
    SetActivePanel(panelHistory.at(panelHistory.size() - 1), false, {});
}

void UIController::Dismiss(Ref<UIPanel> panel) const {
    // A panel that was already replaced is inactive, and an empty layer gives null; both are
    // passed over.
    if (!panel || !panel->IsActiveAndEnabled()) return;
    panel->FadeOut(panelTransitionTime);
    Destroy(panel->GetObject(), panelTransitionTime);
}

Ref<UIPanel> UIController::PanelOn(int layer) const {
    return panelContainers.at(layer)->GetObject().GetComponentInChildren<UIPanel>();
}

TimedRoutine UIController::ExecuteNextCommand() {
    co_await NextFrame();
    if (commandQueue.empty() || transitioning) co_return;  // The end of that transition asks again.
    const std::function<void()> command = std::move(commandQueue.front());
    commandQueue.pop_front();
    command();
}
