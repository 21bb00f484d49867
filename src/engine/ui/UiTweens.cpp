/*
 * Builds interface tweens on Tweens::To, from a getter and a setter bound to the component that is
 * also the tween's target.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace {

template <class Target, class T>
Tween TweenProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
    // Binding a plain pointer is sound because neither function is called once the target is gone.
    return Tweens::To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

}  // namespace

Tween Tweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tweens::Tint(Graphic& graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tweens::MoveAnchored(RectTransform& rect, Vec2 to, float seconds) {
    // The start is read through AnchoredPosition, so an element moved by its transform sets out
    // from where it stands.
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}
