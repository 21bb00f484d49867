#pragma once

#include "engine/base/Global.h"
#include "engine/math/Rect.h"

/// Pixels lost along each edge to notches and rounded corners.
struct ScreenInsets {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

struct ScreenMetrics {
    IntVec2 size{1280, 720};  ///< Pixels.
    float dpi = 160;          ///< 0 when the display does not say.
    ScreenInsets insets;
};

/// What the game is shown on, whether or not a window exists. Pixels count from the bottom left.
class Screen : public Global<Screen> {
public:
    explicit Screen(const ScreenMetrics& metrics = {}) { SetMetrics(metrics); }

    /// Never below 1.
    static int Width() { return Get().metrics.size.x; }
    static int Height() { return Get().metrics.size.y; }
    static Vec2 Size() { return Get().metrics.size; }
    static float Aspect() { return Size().x / Size().y; }
    static float Dpi() { return Get().metrics.dpi; }
    static Rect Area() { return Rect::FromCorners({}, Size()); }
    static Rect SafeArea();

    /// Between frames only. Nothing is told: whoever depends on the size reads it each frame.
    void SetMetrics(const ScreenMetrics& newMetrics);

private:
    ScreenMetrics metrics;
};
