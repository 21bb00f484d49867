/*
 * Moves transforms from frame callbacks: the rotating ones act on every frame, while the pivot
 * adjustment acts once and then marks itself done.
 */
#include "core/components/Movers.h"

namespace {

void Shift(Transform& transform, Vec3 by) { transform.SetPosition(transform.Position() + by); }

void ShiftLeaves(Transform& transform, Vec3 by) {
    // Only childless transforms are shifted, because moving a parent as well would carry its
    // leaves along and move them twice.
    if (transform.ChildCount() == 0) Shift(transform, by);
    for (Transform& child : transform.Children()) ShiftLeaves(child, by);
}

}  // namespace

void RotateLoop::Describe(TypeBuilder<RotateLoop>& type) {
    type.Field("target", &RotateLoop::target);
    type.Field("rotation", &RotateLoop::rotation);
    type.Field("useTimeScale", &RotateLoop::useTimeScale);
}

void FollowRotation::Describe(TypeBuilder<FollowRotation>& type) { type.Field("target", &FollowRotation::target); }

void AdjustPos::Describe(TypeBuilder<AdjustPos>& type) {
    type.Field("execute", &AdjustPos::execute);
    type.Field("is3D", &AdjustPos::is3D);
    type.Field("offset", &AdjustPos::offset);
}

void AdjustPos::OnFrame() {
    if (!execute || isDone) return;
    Transform& pivot = GetTransform();
    // Adding the pivot's position makes up for the pivot's own move below, which carries its
    // children back. With the pivot at x = 10 and an offset of 1, a child at 12 is shifted by 11
    // to 23, then carried back by 10 to 13: just the offset.
    const Vec3 shift = pivot.Position() + offset;
    if (is3D) {
        for (Transform& child : pivot.Children()) Shift(child, shift);
    } else {
        ShiftLeaves(pivot, shift);
    }
    pivot.SetPosition({});
    isDone = true;
}
