#pragma once

#include <deque>

#include "engine/render/renderers/RibbonRenderer.h"

/// A line along the way that its object has lately come. It starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    void Clear() { marks.clear(); }

    void OnLateFrame() override;
    void OnDeactivated() override;

    float time = 0.5f;  ///< Seconds that it lasts.
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        float time = 0;
    };

    std::vector<RibbonPoint> WorldPoints() const override;

    std::deque<Mark> marks;  ///< The newest first.
};
