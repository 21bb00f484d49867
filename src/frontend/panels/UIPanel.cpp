/*
 * Fades a panel and switches its touches on and off through the canvas group beside it; a fade
 * moves `Alpha`, and the subscription passes the values on.
 */
#include "frontend/panels/UIPanel.h"

#include "engine/ui/canvas/CanvasGroup.h"

void UIPanel::OnCreated() {
    canvasGroup = GetObject().GetComponent<CanvasGroup>();
    Alpha.Subscribe({this, &UIPanel::SetAlpha});
}

void UIPanel::SetActive(bool active) {
    canvasGroup->SetInteractable(active);
    canvasGroup->SetTakesTouches(active);
}

void UIPanel::SetAlpha(float alpha) { canvasGroup->SetAlpha(alpha); }

void UIPanel::FadeOut(float seconds) {
    FadeTo(0, seconds);
    FadeOutStarted.Invoke(seconds);
}

void UIPanel::FadeTo(float target, float seconds) {
    // Two fades at once would both write `Alpha`.
    transitionRoutine.Stop();
    transitionRoutine = StartRoutine(FadeTransition(target, seconds));
}

TimedRoutine UIPanel::FadeTransition(float targetValue, float transitionTime) {
    // Starts from the present value: a fade-in stopped at 0.4 fades out from 0.4, without a jump.
    const float from = Alpha.Get(), start = Time::RealNow();
    for (float elapsed = 0; elapsed < transitionTime; elapsed = Time::RealNow() - start) {
        Alpha.Set(Lerp(from, targetValue, elapsed / transitionTime));
        co_await NextFrame();
    }
    Alpha.Set(targetValue);
}
