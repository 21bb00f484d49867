#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

class Camera;
class Canvas;
class Label;
class RectTransform;

namespace UIExtensions {

/// The screen's left and bottom edges count as on it; its right and top edges do not.
int NumCornersVisible(const RectTransform& rectTransform, const Camera& camera);
inline bool IsFullyVisible(const RectTransform& rectTransform, const Camera& camera) {
    return NumCornersVisible(rectTransform, camera) == 4;
}
inline bool IsPartiallyVisible(const RectTransform& rectTransform, const Camera& camera) {
    return NumCornersVisible(rectTransform, camera) > 0;
}
/// As its own canvas shows it, with whatever camera that has.
int NumCornersVisible(const RectTransform& rectTransform);
inline bool IsPartiallyVisible(const RectTransform& rectTransform) { return NumCornersVisible(rectTransform) > 0; }

/// The text, cut where its lines start as it is laid out now.
std::vector<std::string> SplitLines(const Label& textField);

}  // namespace UIExtensions

/// Each sets one edge's distance inwards from its anchor.
namespace CGV::RectTransformExtensions {

void SetLeft(RectTransform& rectTransform, float left);
void SetBottom(RectTransform& rectTransform, float bottom);
void SetRight(RectTransform& rectTransform, float right);
void SetTop(RectTransform& rectTransform, float top);

}  // namespace CGV::RectTransformExtensions

/// Each gives an offset from the canvas's centre, in its units.
namespace CanvasPositioningExtensions {

/// Without a camera, the main one.
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera = nullptr);
Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);

}  // namespace CanvasPositioningExtensions
