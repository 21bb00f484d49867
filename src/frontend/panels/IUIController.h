#pragma once

#include "engine/events/ReactiveProperty.h"
#include "frontend/panels/PanelRequest.h"

namespace Pellimore::UIFramework {

class UIPanel;

/// Opens and closes the menu's panels. What is asked during a transition waits its turn.
class IUIController {
public:
    /// The root panel is first, and the one on show last.
    using History = std::vector<PanelRequest>;
    using Placed = Action<Ref<UIPanel>>;

    virtual ~IUIController() = default;
    /// `callback` runs once the panel has faded in.
    virtual void OpenPanel(const IPanelRequest& request, Placed callback = {}, bool showLoadingPanelFirst = false) = 0;
    virtual void CloseActivePanel() = 0;
    virtual void ReturnToRootPanel() = 0;
    virtual const ReactiveProperty<bool>& IsOnRootPanel() const = 0;
    /// Opens nothing.
    virtual void ReplaceNavigationHistory(History history) = 0;
    virtual void RestoreNavigationHistory() = 0;
    virtual void SaveNavigationHistory() = 0;
};

namespace Context {

/// The menu's history while the menu is away.
struct UINavigationContext {
    static void SaveNavigationHistory(IUIController::History panels) { NavigationHistory = std::move(panels); }
    static void ClearNavigationHistory() { NavigationHistory.clear(); }

    static inline IUIController::History NavigationHistory;
};

}  // namespace Context
}  // namespace Pellimore::UIFramework

using Pellimore::UIFramework::IUIController;
using Pellimore::UIFramework::UIPanel;
using Pellimore::UIFramework::Context::UINavigationContext;
