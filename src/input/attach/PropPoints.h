/*
 * Declares two kinds of attach point that report to a target, and the interfaces through which
 * they do so, one for props put on an object and one for props held in hands. OnCreated looks the
 * target up, and the other overrides use it without a check, so they rely on creation having
 * succeeded.
 */
#pragma once

#include "input/attach/AttachPoint.h"

// Points that tell the object they belong to, found on or above them, what happens to them.
namespace CGV::AttachPoints {

class IAttachTarget {
public:
    virtual ~IAttachTarget() = default;

    virtual void HandlePropAttached(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
    // Detaching also clears the point's reservation, without a call to HandlePropUnreserved.
    virtual void HandlePropDetached(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
    virtual void HandlePropReserved(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
    virtual void HandlePropUnreserved(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
};

class IHoldTarget {
public:
    virtual ~IHoldTarget() = default;

    virtual bool CanHoldProp(Ref<IHoldable> prop) const = 0;
    // Asked only while the point is neither occupied nor reserved. An item that holds the
    // reservation can therefore attach without this being consulted.
    virtual bool IsAvailableToHoldProp() const = 0;
    virtual void HandlePropHeld(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
    virtual void HandlePropReleased(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
    virtual void HandlePropReservedForHold(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
    virtual void HandlePropUnreservedForHold(Ref<IAttachable> prop, Ref<AttachPoint> point) = 0;
};

// Its target only listens; unlike that of PropHoldPoint, it has no say in whether the point is
// available.
class PropAttachPoint : public AttachPoint {
public:
    bool Attach(Ref<IAttachable> item) override;
    bool Detach(Ref<IAttachable> item) override;
    bool ReserveFor(Ref<IAttachable> item) override;
    bool CancelReservationFor(Ref<IAttachable> item) override;

protected:
    void OnCreated() override;

private:
    Ref<IAttachTarget> target;
};

/// A hand, or both.
class PropHoldPoint : public AttachPoint {
public:
    static void Describe(TypeBuilder<PropHoldPoint>& type);

    HoldPosition GetHoldPosition() const { return holdPosition; }
    // Attach does not ask this, so a caller to whom the hands matter has to ask first.
    virtual bool CanHoldProp(Ref<IHoldable> prop) const;
    bool IsAvailable() const override { return AttachPoint::IsAvailable() && target->IsAvailableToHoldProp(); }

    bool Attach(Ref<IAttachable> item) override;
    bool Detach(Ref<IAttachable> item) override;
    bool ReserveFor(Ref<IAttachable> item) override;
    bool CancelReservationFor(Ref<IAttachable> item) override;

protected:
    void OnCreated() override;

private:
    Ref<IHoldTarget> target;
    // None shares a flag with no position, so CanHoldProp refuses each prop until this is set.
    HoldPosition holdPosition = HoldPosition::None;
};

}  // namespace CGV::AttachPoints

using CGV::AttachPoints::IAttachTarget;
using CGV::AttachPoints::IHoldTarget;
using CGV::AttachPoints::PropAttachPoint;
using CGV::AttachPoints::PropHoldPoint;
