/*
 * Listens to the point on the parent object, and moves this object under an item when it is
 * attached and back when it is detached. `holder` follows the same two events.
 */
#include "input/attach/LentTouchArea.h"

namespace CGV::AttachPoints {

void LentTouchArea::Describe(TypeBuilder<LentTouchArea>& type) { type.Property("Holder", &LentTouchArea::Holder); }

void LentTouchArea::OnStarted() {
    const Ref<Transform> parent = GetTransform().Parent();
    point = parent ? parent->GetObject().GetComponent<AttachPoint>() : nullptr;
    if (!point) {
        Log::Error("{} lends its touch area from no attach point", DebugName());
        return;
    }
    point->OnItemAttached.AddListener({this, &LentTouchArea::LendTo});
    point->OnItemDetached.AddListener({this, &LentTouchArea::TakeBackFrom});
    // An item placed by the scene raises no event, so it is picked up here.
    if (point->Attached()) LendTo(point->Attached(), point);
}

void LentTouchArea::OnDestroyed() {
    // Without a point, no listeners were added.
    if (!point) return;
    point->OnItemAttached.RemoveListener({this, &LentTouchArea::LendTo});
    point->OnItemDetached.RemoveListener({this, &LentTouchArea::TakeBackFrom});
}

// The item stands at the point's pose with a scale of 1, so the area keeps its place relative to either.
void LentTouchArea::LendTo(Ref<IAttachable> item, Ref<AttachPoint>) {
    holder = item;
    GetTransform().SetParent(item->transform(), Keep::LocalPose);
}

void LentTouchArea::TakeBackFrom(Ref<IAttachable> item, Ref<AttachPoint>) {
    // Only the holder's leaving brings the area back; another item's must not pull it away.
    if (holder != item) return;
    holder = nullptr;
    GetTransform().SetParent(point->GetTransform(), Keep::LocalPose);
}

}  // namespace CGV::AttachPoints
