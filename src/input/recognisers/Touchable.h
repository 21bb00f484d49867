/*
 * Gives outside code a gesture interface, and subclasses a matching set of overridable handlers.
 * Reports from the recogniser enter through HandleReport, and Tell passes the same arguments first
 * to the event and then to the handler. A derived class supplies the recogniser through
 * FindRecogniser; the default handlers do nothing, so it overrides just those it needs.
 */
#pragma once

#include "input/recognisers/TouchRecogniser.h"

/// The gestures of an object, as others hear them. Each event's first argument is the touchable itself.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    virtual bool IsTouchable() const = 0;
    virtual void SetIsTouchable(bool isOn) = 0;

    template <class T>
    Ref<T> TryGetComponent() const {
        // ITouchable is not itself a component, so this casts across to the SceneComponent side of
        // the object. For an implementer without that base the cast throws std::bad_cast.
        return dynamic_cast<const SceneComponent&>(*this).GetComponent<T>();
    }
    Transform& transform() const { return dynamic_cast<const SceneComponent&>(*this).GetTransform(); }

    Event<ITouchable&, PointerEvent&> OnDragBegin;
    Event<ITouchable&, PointerEvent&> OnDragUpdate;
    Event<ITouchable&, PointerEvent&> OnDragEnd;
    Event<ITouchable&> OnLongPressBegin;
    Event<ITouchable&, float> OnLongPressEnd;
    Event<ITouchable&> OnTap;
    Event<ITouchable&, float, TouchReport> OnSwipe;
};

/// Turns the reports of the recogniser beside it into an event and then a handler for each gesture.
class Touchable : public SceneComponent, public ITouchable {
public:
    static void Describe(TypeBuilder<Touchable>& type);

    bool IsTouchable() const override { return isTouchable; }
    void SetIsTouchable(bool isOn) override;

    // These two are not in ITouchable, so a subscriber needs a Touchable.
    Event<ITouchable&, PointerEvent&> OnTouchBegin;
    Event<ITouchable&, PointerEvent&> OnTouchEnd;

protected:
    void OnCreated() override;

    virtual void HandleDragUpdate(PointerEvent&) {}
    virtual void HandleDragBegin(PointerEvent&) {}
    virtual void HandleTap() {}
    virtual void HandleLongPressBegin() {}
    virtual void HandleLongPressEnd(float /*seconds*/) {}
    virtual void HandleSwipe(float /*pixels*/, TouchReport /*kind*/) {}
    virtual void HandleDragEnd(PointerEvent&) {}
    virtual void HandleTouchBegin(PointerEvent&) {}
    virtual void HandleTouchEnd(PointerEvent&) {}

    void AllowOnlyTaps();

    // Set in OnCreated, which must therefore run before SetIsTouchable or AllowOnlyTaps.
    Ref<TouchRecogniser> touchInput;

private:
    virtual Ref<TouchRecogniser> FindRecogniser() const = 0;
    void HandleReport(Ref<PointerEvent> pointer, float value, TouchReport kind);

    template <class... Params, class... Args>
    void Tell(const Event<ITouchable&, Params...>& event, void (Touchable::*handler)(Params...), Args&&... args) {
        // The arguments go to both calls as lvalues; forwarding them here could leave the handler
        // with moved-from values.
        event.Invoke(*this, args...);
        (this->*handler)(args...);
    }

    bool isTouchable = true;
};
