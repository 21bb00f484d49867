/*
 * Turns touches on a collider into events about the object that owns it. A caller that knows only
 * the interface reports a press, release, tap or drag through the `On...` methods, and each of
 * them triggers the matching event slot. Listeners subscribe through the getter of that event.
 * Press, release and tap carry the scene object, while a drag carries the touch record.
 */
#pragma once

#include "core/EventSlot.h"
#include "engine/scene/SceneComponent.h"
#include "input/touch/TouchInfo.h"

namespace Pellimore::Inputs {

/// Hears the fingers that land on the collider of its own object.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;

    virtual IEventRegister<Ref<SceneObject>>& Pressed() = 0;
    virtual IEventRegister<Ref<SceneObject>>& Released() = 0;
    virtual IEventRegister<Ref<SceneObject>>& Tapped() = 0;
    /// Raised once, at touch-down, with the live record.
    virtual IEventRegister<TouchPtr>& Drag() = 0;

    virtual void OnPressed() = 0;
    virtual void OnReleased() = 0;
    virtual void OnTapped() = 0;
    virtual void OnDrag(const TouchPtr& touchInfo) = 0;
};

}  // namespace Pellimore::Inputs

/// Makes the collider beside it tappable.
class InteractiveObject : public SceneComponent, public Pellimore::Inputs::IRaycastTarget {
public:
    static void Describe(TypeBuilder<InteractiveObject>& type) {
        type.Operation("ObjectDisable", &InteractiveObject::ObjectDisable);
    }

    IEventRegister<Ref<SceneObject>>& Pressed() override { return pressed; }
    IEventRegister<Ref<SceneObject>>& Released() override { return released; }
    IEventRegister<Ref<SceneObject>>& Tapped() override { return tapped; }
    IEventRegister<TouchPtr>& Drag() override { return drag; }

    void OnPressed() override { pressed.Trigger(GetObject()); }
    void OnReleased() override { released.Trigger(GetObject()); }
    void OnTapped() override { tapped.Trigger(GetObject()); }
    // The pointer is shared and the record live, so a listener can follow the finger by reading it
    // again in later frames.
    void OnDrag(const TouchPtr& touchInfo) override { drag.Trigger(touchInfo); }

    // Switches off the whole object, not just this component.
    void ObjectDisable() { GetObject().SetActive(false); }

private:
    EventSlot<Ref<SceneObject>> pressed;
    EventSlot<Ref<SceneObject>> released;
    EventSlot<Ref<SceneObject>> tapped;
    EventSlot<TouchPtr> drag;
};
