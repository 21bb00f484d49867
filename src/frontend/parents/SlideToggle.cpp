/*
 * Moves the knob to the side that matches the toggle's state, at once or as a tween, and switches
 * the two texts over with it.
 */
#include "frontend/parents/SlideToggle.h"

#include "engine/tween/Tweens.h"

namespace Cindergrove::UI {

void SlideToggle::Describe(TypeBuilder<SlideToggle>& type) {
    type.Base<Toggle>();
    type.Field("_checkmark", &SlideToggle::_checkmark);
    type.Field("_leftAnchor", &SlideToggle::_leftAnchor);
    type.Field("_rightAnchor", &SlideToggle::_rightAnchor);
    type.Field("_textOn", &SlideToggle::_textOn);
    type.Field("_textOff", &SlideToggle::_textOff);
    type.Field("_transitionDuration", &SlideToggle::_transitionDuration);
}

void SlideToggle::OnPointerClick(PointerEvent& pointer) {
    // The base class goes first, so that `IsOn` already gives the new state when the target is
    // chosen.
    Toggle::OnPointerClick(pointer);
    AnimateCheckmark(false);
}

void SlideToggle::AnimateCheckmark(bool instant) {
    const Vec3 target = (IsOn() ? _rightAnchor : _leftAnchor)->Position();
    if (_textOn) _textOn->SetActive(IsOn());
    if (_textOff) _textOff->SetActive(!IsOn());
    if (instant) return _checkmark->SetPosition(target);
    // A quick second click must not leave two tweens pulling the knob.
    Tweens::Kill(*_checkmark);
    Tweens::Move(*_checkmark, target, _transitionDuration).SetEase(Ease::Linear);
}

}  // namespace Cindergrove::UI
