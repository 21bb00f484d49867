#pragma once

#include "input/attach/AttachPoint.h"

namespace CGV::AttachPoints {

/// A touch area that an attach point lends to whatever it holds, so that a small thing on a stall's hook can be
/// picked up by more than its own body, and leaves the larger area behind when it goes. Its object is a child of the
/// point's, with the colliders (on `TapArea3D`, so that they stop nothing else); it rides under the held item, where
/// a finger on it counts as one on the item, and comes back to the point as soon as the item is taken off.
class LentTouchArea : public SceneComponent {
public:
    static void Describe(TypeBuilder<LentTouchArea>& type);

    /// Whom it is lent to, or none.
    Ref<IAttachable> Holder() const { return holder; }

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void LendTo(Ref<IAttachable> item, Ref<AttachPoint> point);
    void TakeBackFrom(Ref<IAttachable> item, Ref<AttachPoint> point);

    Ref<AttachPoint> point;  ///< The one on its parent.
    Ref<IAttachable> holder;
};

}  // namespace CGV::AttachPoints

using CGV::AttachPoints::LentTouchArea;
