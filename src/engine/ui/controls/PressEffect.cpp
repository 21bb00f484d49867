/*
 * Keeps the list of fingers that hold the object and tweens the target's scale: down at a press,
 * back once the last finger lifts. `ScaleTo` kills the tween before it, so two never pull at the
 * same target.
 */
#include "engine/ui/controls/PressEffect.h"

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Control.h"

namespace {

constexpr float SquashSeconds = 0.06f;
constexpr float SpringSeconds = 0.5f;

}  // namespace

void PressEffect::Describe(TypeBuilder<PressEffect>& type) {
    type.Field("target", &PressEffect::target);
    type.Field("pressedScale", &PressEffect::pressedScale);
    type.Field("sound", &PressEffect::sound);
}

void PressEffect::OnPointerDown(PointerEvent& pointer) {
    // Without a control beside it, the effect plays for any press.
    if (const Ref<Control> control = GetComponent<Control>(); control && !control->Responds()) return;
    fingers.push_back(pointer.pointerId);
    Audio::Get().Play(sound);
    ScaleTo(pressedScale, SquashSeconds, Ease::OutQuad);
}

void PressEffect::OnPointerUp(PointerEvent& pointer) {
    // A finger whose press was refused is not in the list, so its release does nothing. While
    // another finger still holds, the picture stays squashed.
    if (std::erase(fingers, pointer.pointerId) == 0 || !fingers.empty()) return;
    target->SetLocalScale(pressedScale);  // The quickest tap gets the whole bounce.
    ScaleTo(Vec3(1), SpringSeconds, Ease::OutElastic);
}

void PressEffect::OnDeactivated() {
    fingers.clear();
    Tweens::Kill(*this);
    // The killed tween may have stopped midway, so the scale is put back at once.
    if (target) target->SetLocalScale(Vec3(1));
}

void PressEffect::ScaleTo(Vec3 scale, float seconds, Ease ease) {
    Tweens::Kill(*this);
    const auto show = [this](Vec3 value) { target->SetLocalScale(value); };
    // Starts from the present scale, so a press during the bounce causes no jump.
    Tweens::Between(*this, target->LocalScale(), scale, seconds, show).SetEase(ease);
}
