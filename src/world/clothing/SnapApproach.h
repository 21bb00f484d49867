#pragma once

#include "input/attach/AttachPoint.h"

/// The quick glide of a dragged passenger or prop to the place just over the point that it is about to snap to.
struct SnapApproach {
    /// Whether it is over or under the point, at any height.
    static bool HasArrived(const Transform& item, const AttachPoint& point);
    /// The item's pose one frame on.
    std::pair<Vec3, Quat> Step(const Transform& item, const AttachPoint& point);

    Vec3 positionVelocity;
    float rotationVelocity = 0;
};
