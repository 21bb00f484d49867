/*
 * Stores the metrics of the display and works out the area inside its insets.
 */
#include "engine/platform/Screen.h"

Rect Screen::SafeArea() {
    const ScreenInsets& insets = Get().metrics.insets;
    return Rect::FromCorners({insets.left, insets.bottom}, Size() - Vec2(insets.right, insets.top));
}

void Screen::SetMetrics(const ScreenMetrics& newMetrics) {
    metrics = newMetrics;
    // A size of 0 would make Aspect divide by zero.
    metrics.size = glm::max(metrics.size, 1);
}
