/*
 * Registers the peg's settings, occupant and events by name; ConnectivityAgent does the choosing,
 * filling and emptying.
 */
#include "input/pointer/SnapPeg.h"

void SnapPeg::Describe(TypeBuilder<SnapPeg>& type) {
    type.Field("IsActive", &SnapPeg::IsActive);
    type.Field("SnapOnWhileDragging", &SnapPeg::SnapOnWhileDragging);
    type.Field("IsHoldPeg", &SnapPeg::IsHoldPeg);
    type.Field("pegHeight", &SnapPeg::pegHeight);
    type.Field("SnappingDistance", &SnapPeg::SnappingDistance);
    type.Field("altParent", &SnapPeg::altParent);
    // When on, the agent measures to the whole stretch between peg and parent, otherwise to the
    // peg's own point.
    type.Field("isAltParentStatic", &SnapPeg::isAltParentStatic);
    type.Field("AttachedItem", &SnapPeg::AttachedItem);
    type.Field("OnItemAttach", &SnapPeg::OnItemAttach);
    type.Field("OnAttachedItemDragEnd", &SnapPeg::OnAttachedItemDragEnd);
    type.Field("OnItemRemove", &SnapPeg::OnItemRemove);
}
