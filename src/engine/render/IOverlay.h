#pragma once

#include "engine/math/Vector.h"

class Camera;

/// What one frame cost.
struct DrawStats {
    void CountDraw(std::size_t triangleCount) {
        ++draws;
        triangles += static_cast<int>(triangleCount);
    }

    int draws = 0;
    int triangles = 0;
};

struct OverlayPass {
    IntVec2 size;  ///< Of the picture being drawn, in pixels.
    DrawStats& stats;
};

/// Draws with OpenGL calls of its own. On entry the target and viewport are set, blending is on for premultiplied
/// colours, and depth testing, depth writing, culling and the scissor are off. Anything but the target may be left
/// changed.
class IOverlay {
public:
    /// After everything that `camera` sees, whose depth is still there to test against.
    virtual void DrawAfter(const Camera& camera, const OverlayPass& pass) = 0;
    /// After the last camera, also when there is none.
    virtual void DrawOnTop(const OverlayPass& pass) = 0;

protected:
    ~IOverlay() = default;
};
