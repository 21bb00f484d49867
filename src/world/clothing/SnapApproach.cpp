/*
 * Eases an item's pose towards a spot above an attach point, and tells when the two line up as
 * seen from above.
 */
#include "world/clothing/SnapApproach.h"

#include "core/utils/geometry/GeometryClasses.h"
#include "engine/math/SmoothDamp.h"

bool SnapApproach::HasArrived(const Transform& item, const AttachPoint& point) {
    // Squared, so the reach is about 0.14 units: an offset of (0.1, 3, 0) gives 0.01 and counts as
    // arrived.
    constexpr float SqrReach = 0.02f;
    const Vec3 offset = item.Position() - point.GetTransform().Position();
    return SqrLength(Vec2(offset.x, offset.z)) <= SqrReach;
}

std::pair<Vec3, Quat> SnapApproach::Step(const Transform& item, const AttachPoint& point) {
    constexpr float SmoothTime = 0.02f;
    const Transform& target = point.GetTransform();
    const Vec3 hover = target.Position() + Axis::Up * point.SnapHeight();
    // The velocities carry over from step to step, so one approach needs the same object
    // throughout.
    return {SmoothDamp(item.Position(), hover, positionVelocity, SmoothTime, Time::DeltaTime()),
            GeometryClasses::SmoothDampRotation(item.Rotation(), target.Rotation(), rotationVelocity, SmoothTime)};
}
