#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

class CanvasGroup;
class Graphic;
class RectTransform;

/// Each of these belongs to the component that it is given.
namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween MoveAnchored(RectTransform& rect, Vec2 to, float seconds);

}  // namespace Tweens
