/*
 * A toggle that shows its state by the knob's place at one of two anchors and by optional on and
 * off texts.
 */
#pragma once

#include "engine/ui/controls/Toggle.h"

namespace Cindergrove::UI {

/// A toggle whose knob slides.
class SlideToggle : public Toggle {
public:
    static void Describe(TypeBuilder<SlideToggle>& type);

    void AnimateCheckmark(bool instant);
    // Jumps to the initial state, with no slide.
    void OnStarted() override { AnimateCheckmark(true); }
    void OnPointerClick(PointerEvent& pointer) override;

private:
    Ref<Transform> _checkmark;
    Ref<Transform> _leftAnchor;
    Ref<Transform> _rightAnchor;
    Ref<SceneObject> _textOn;
    Ref<SceneObject> _textOff;
    float _transitionDuration = 0.1f;
};

}  // namespace Cindergrove::UI

using Cindergrove::UI::SlideToggle;
