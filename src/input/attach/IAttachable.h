#pragma once

#include "engine/scene/SceneComponent.h"

/// The ways that a prop can be held, as flags.
enum class HoldPosition { None = 0, LeftHand = 1, RightHand = 2, BothHands = 4 };

constexpr bool ShareAFlag(HoldPosition a, HoldPosition b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

namespace CGV::AttachPoints {

class AttachPoint;

/// A passenger or a prop: a component that can sit on an attach point.
class IAttachable {
public:
    virtual ~IAttachable() = default;

    template <class T>
    Ref<T> TryGetComponent() const {
        return dynamic_cast<const SceneComponent&>(*this).GetComponent<T>();
    }
    virtual Transform& transform() const { return dynamic_cast<const SceneComponent&>(*this).GetTransform(); }

    virtual Ref<AttachPoint> GetAttachPoint() const = 0;
    virtual void AttachToPoint(Ref<AttachPoint> point) = 0;
    virtual void Detach() = 0;
    // Called by the point, once it has placed or released the item.
    virtual void HandleAttachedToPoint(Ref<AttachPoint> point) = 0;
    virtual void HandleDetachedFromPoint(Ref<AttachPoint> point) = 0;

    virtual bool IsClothing() const { return false; }
};

/// A prop, as hands see it.
class IHoldable : public IAttachable {
public:
    virtual HoldPosition GetHoldPosition() const = 0;
};

/// Stands in for an item in a reservation. Asking anything of it fails.
class NullReservable : public Object, public IAttachable {
public:
    Transform& transform() const override { Fail(); }
    Ref<AttachPoint> GetAttachPoint() const override { Fail(); }
    void AttachToPoint(Ref<AttachPoint>) override { Fail(); }
    void Detach() override { Fail(); }
    void HandleAttachedToPoint(Ref<AttachPoint>) override { Fail(); }
    void HandleDetachedFromPoint(Ref<AttachPoint>) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw std::logic_error("Not implemented"); }
};

}  // namespace CGV::AttachPoints

using CGV::AttachPoints::AttachPoint;
using CGV::AttachPoints::IAttachable;
using CGV::AttachPoints::IHoldable;
