/*
 * Counts the visible corners of UI rectangles, splits a label into its displayed lines, sets
 * rectangle edges and converts positions to canvas space. The conversions form a chain: world and
 * screen positions both become viewport positions first, and ViewportToCanvasPosition does the
 * final step.
 */
#include "core/utils/UIExtensions.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"

int UIExtensions::NumCornersVisible(const RectTransform& rectTransform, const Camera& camera) {
    const Rect screenRect = Rect::FromCorners({}, Screen::Size());
    const auto isOnScreen = [&](Vec3 corner) { return screenRect.Contains(camera.WorldToScreenPoint(corner)); };
    return static_cast<int>(std::ranges::count_if(rectTransform.WorldCorners(), isOnScreen));
}

int UIExtensions::NumCornersVisible(const RectTransform& rectTransform) {
    const Ref<Canvas> canvas = rectTransform.GetCanvas();
    // Without a canvas there is nothing to map the corners to the screen, so none counts as
    // visible.
    if (!canvas) return 0;
    const Rect screenRect = Rect::FromCorners({}, Screen::Size());
    const auto isOnScreen = [&](Vec3 corner) { return screenRect.Contains(canvas->WorldToScreen(corner)); };
    return static_cast<int>(std::ranges::count_if(rectTransform.WorldCorners(), isOnScreen));
}

std::vector<std::string> UIExtensions::SplitLines(const Label& textField) {
    const std::vector<std::size_t> starts = textField.LineStarts();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Each line runs up to the next one's start, and npos takes the rest for the last. Starts
        // of 0, 6 and 11 give lines of 6 and 5 characters, then the remainder.
        const std::size_t length = i + 1 < starts.size() ? starts[i + 1] - starts[i] : std::string::npos;
        lines.push_back(textField.GetText().substr(starts[i], length));
    }
    return lines;
}

namespace CGV::RectTransformExtensions {

// SetOffsets takes both corners, so each of these setters passes the three other values back
// unchanged.
void SetLeft(RectTransform& rectTransform, float left) {
    rectTransform.SetOffsets({left, rectTransform.OffsetMin().y}, rectTransform.OffsetMax());
}

void SetBottom(RectTransform& rectTransform, float bottom) {
    rectTransform.SetOffsets({rectTransform.OffsetMin().x, bottom}, rectTransform.OffsetMax());
}

void SetRight(RectTransform& rectTransform, float right) {
    // The value is an inset, positive towards the inside, while the offset grows to the right: 10
    // is stored as -10. SetTop negates for the same reason.
    rectTransform.SetOffsets(rectTransform.OffsetMin(), {-right, rectTransform.OffsetMax().y});
}

void SetTop(RectTransform& rectTransform, float top) {
    rectTransform.SetOffsets(rectTransform.OffsetMin(), {rectTransform.OffsetMax().x, -top});
}

}  // namespace CGV::RectTransformExtensions

namespace CanvasPositioningExtensions {

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera) {
    // A null camera falls back to the main one. Passing the result on as a Vec2 leaves out its
    // depth.
    return ViewportToCanvasPosition(canvas, (camera ? camera : Camera::Main())->WorldToViewportPoint(worldPosition));
}

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
    // Moves the origin from the viewport's corner to its centre: on an 800 by 600 canvas, (1, 0.5)
    // becomes (400, 0).
    return {(viewportPosition - 0.5f) * canvas.Size(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    // Dividing by the screen size gives the 0 to 1 range: pixel (480, 270) of 1920 by 1080 is
    // (0.25, 0.25).
    return ViewportToCanvasPosition(canvas, screenPosition / Screen::Size());
}

}  // namespace CanvasPositioningExtensions
