#pragma once

#include "engine/math/Ray.h"
#include "input/touch/InputGestureService.h"

class Camera;

namespace Pellimore::Inputs {

class IInputRaycastService {
public:
    virtual ~IInputRaycastService() = default;

    virtual IEventRegister<Ref<SceneObject>>& RaycastPressed() = 0;
    virtual IEventRegister<Ref<SceneObject>>& RaycastReleased() = 0;
    virtual IEventRegister<Ref<SceneObject>>& RaycastTapped() = 0;
    /// Also raised, with null, for a long press on nothing.
    virtual IEventRegister<Ref<SceneObject>>& RaycastLongPressed() = 0;
    virtual IEventRegister<Ref<SceneObject>, TouchPtr>& RaycastDragBegan() = 0;

    /// Rays hit what this camera sees. Null changes nothing.
    virtual void SetCamera(Ref<Camera> camera) = 0;
    virtual Ray GetRayFromScreenPosition(Vec2 screenPosition) const = 0;
    /// Releases the current object, and goes on as if this one had been pressed.
    virtual void ForceCurrentObject(Ref<SceneObject> gameObject, int touchID) = 0;
};

/// Finds the object under each touch-down, and turns the gestures that follow into events about it.
/// It remembers one object for all fingers together: that of the latest touch-down.
class InputRaycastService : public Object, public IInputRaycastService {
public:
    explicit InputRaycastService(IInputGestureService& inputGestureService);

    IEventRegister<Ref<SceneObject>>& RaycastPressed() override { return onRaycastPressed; }
    IEventRegister<Ref<SceneObject>>& RaycastReleased() override { return onRaycastReleased; }
    IEventRegister<Ref<SceneObject>>& RaycastTapped() override { return onRaycastTapped; }
    IEventRegister<Ref<SceneObject>>& RaycastLongPressed() override { return onRaycastLongPressed; }
    IEventRegister<Ref<SceneObject>, TouchPtr>& RaycastDragBegan() override { return onRaycastDragBegan; }

    void SetCamera(Ref<Camera> newCamera) override;
    Ray GetRayFromScreenPosition(Vec2 screenPosition) const override;
    void ForceCurrentObject(Ref<SceneObject> gameObject, int touchID) override;

private:
    static constexpr float rayLength = 500;
    static constexpr float debugRayLength = 25;
    static constexpr float debugRayDuration = 1;

    virtual bool IsCovered(Vec2 /*screenPosition*/) const { return false; }
    static TimedRoutine DrawDebugRay(Ray ray);

    void HandlePressed(const TouchPtr& touch);
    void HandleReleased();
    void HandleTapped();
    void HandleLongPressed() { onRaycastLongPressed.Trigger(currentObject); }
    void HandleDragBegan(const TouchPtr& touch);

    Ref<Camera> camera;
    LayerMask hittableLayers;
    bool showDebugRay = false;
    Ref<SceneObject> currentObject;
    Ref<SceneObject> lastObject;  ///< Just released, for the tap that may follow.

    EventSlot<Ref<SceneObject>> onRaycastPressed;
    EventSlot<Ref<SceneObject>> onRaycastReleased;
    EventSlot<Ref<SceneObject>> onRaycastTapped;
    EventSlot<Ref<SceneObject>> onRaycastLongPressed;
    EventSlot<Ref<SceneObject>, TouchPtr> onRaycastDragBegan;
};

/// The same, except that a touch on an interface element does not reach the scene behind it.
class CGVInputRaycastService : public InputRaycastService {
public:
    using InputRaycastService::InputRaycastService;

private:
    bool IsCovered(Vec2 screenPosition) const override;
};

}  // namespace Pellimore::Inputs
