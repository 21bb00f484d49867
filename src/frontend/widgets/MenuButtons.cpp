/*
 * Drives three independent menu buttons. One pulses its image for as long as a stored preference
 * does not say it has been seen, one sets an animator flag from content requirements, and one
 * times a press. The first two decide once, at start, and do not notice later changes; the third
 * counts on every frame while the pointer is down.
 */
#include "frontend/widgets/MenuButtons.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

void BounceButton::Describe(TypeBuilder<BounceButton>& type) {
    type.Field("image", &BounceButton::image);
    type.Property("hasSeen", &BounceButton::hasSeen);
}

void BounceButton::OnStarted() {
    bool pulses = !hasSeen;
    // A stored value overrides the field; without one the field decides.
    if (Preferences::HasKey(SeenKey)) {
        hasSeen = Preferences::GetInt(SeenKey) == 1;
        pulses = !hasSeen;
    }
    if (!pulses) return;
    Tweens::Scale(image->GetTransform(), Vec3(1.2f), 1)
        .SetEase(Ease::InBounce)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void JigglingButton::Describe(TypeBuilder<JigglingButton>& type) {
    type.Field("buttonAnimator", &JigglingButton::buttonAnimator);
    type.Field("requirements", &JigglingButton::requirements);
    type.Field("jiggleParameterName", &JigglingButton::jiggleParameterName);
}

void JigglingButton::OnStarted() {
    const bool anyMet = std::ranges::any_of(requirements, [](const auto& each) { return each->RequirementsMet(); });
    // any_of is false for an empty list, so having no requirements needs its own test.
    buttonAnimator->SetBool(jiggleParameterName, requirements.empty() || anyMet);
}

void LongClickButton::Describe(TypeBuilder<LongClickButton>& type) {
    type.Field("holdTime", &LongClickButton::holdTime);
    type.Field("fillImage", &LongClickButton::fillImage);
    type.Field("OnClickFinished", &LongClickButton::OnClickFinished);
    type.Field("OnClickIncomplete", &LongClickButton::OnClickIncomplete);
    type.Property("pointerDownTime", &LongClickButton::pointerDownTime);
}

void LongClickButton::OnPointerDown(PointerEvent&) { mouseDown = true; }

void LongClickButton::OnFrame() {
    if (!mouseDown) return;
    pointerDownTime += Time::DeltaTime();
    if (pointerDownTime >= holdTime) {
        // Reset comes before the event, so mouseDown is already false and the next frame cannot
        // finish the same hold again. The fill line below then writes 0.
        ResetTimer();
        OnClickFinished.Invoke();
    }
    // Held for 0.5 of a holdTime of 2 seconds, the fill is 0.25.
    fillImage->SetFillAmount(pointerDownTime / holdTime);
}

/// A hold that has already finished was reset then, and its release says nothing.
void LongClickButton::OnPointerUp(PointerEvent&) {
    // The event comes before the reset, which would clear the two values tested here.
    if (mouseDown && pointerDownTime < holdTime) OnClickIncomplete.Invoke();
    ResetTimer();
}

void LongClickButton::ResetTimer() {
    mouseDown = false;
    pointerDownTime = 0;
    fillImage->SetFillAmount(0);
}
