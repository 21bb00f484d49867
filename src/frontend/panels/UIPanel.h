/*
 * A panel that its controller sets up, fades and makes touchable, and that asks that controller to
 * close it.
 */
#pragma once

#include "engine/events/Event.h"
#include "frontend/panels/IUIController.h"

class CanvasGroup;

namespace Pellimore::UIFramework {

/// The root of a panel, beside a `CanvasGroup`.
class UIPanel : public SceneComponent {
public:
    static void Describe(TypeBuilder<UIPanel>& type) { type.Operation("ClosePanel", &UIPanel::ClosePanel); }

    void Setup(Ref<IUIController> controller) { uiController = controller; }
    /// Whether it can be touched.
    void SetActive(bool active);
    // Sets the canvas group only. `Alpha` keeps its value, and the next fade starts from that.
    void SetAlpha(float alpha);
    // In real seconds.
    void FadeIn(float seconds) { FadeTo(1, seconds); }
    void FadeOut(float seconds);
    void ClosePanel() { uiController->CloseActivePanel(); }

    // Carries the length of the fade, so that listeners can keep pace with it.
    Event<float> FadeOutStarted;
    ReactiveProperty<float> Alpha{0};

private:
    void OnCreated() override;
    void FadeTo(float target, float seconds);
    TimedRoutine FadeTransition(float targetValue, float transitionTime);

    Ref<CanvasGroup> canvasGroup;
    Ref<IUIController> uiController;
    RoutineHandle transitionRoutine;
};

}  // namespace Pellimore::UIFramework
