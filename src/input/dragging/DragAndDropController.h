#pragma once

#include "input/dragging/IContainer.h"
#include "input/touch/MultiTouchInputService.h"

class Camera;

/// Drags items with any number of fingers, drops them into the container under the finger, and passes taps on.
class DragAndDropController : public SceneComponent {
public:
    static void Describe(TypeBuilder<DragAndDropController>& type);

    // With the finger's id and the item's object.
    IEventRegister<int, Ref<SceneObject>>& ObjectDragStarted() { return objectDragStarted; }
    IEventRegister<int, Ref<SceneObject>>& ObjectDragEnded() { return objectDragEnded; }
    IEventRegister<Ref<SceneObject>>& ObjectTapped() { return objectTapped; }

    /// As if every finger had lifted where it was last seen.
    void ReleaseAllTouches();
    void SetCameraDistance(float distance) { distanceFromCamera = distance; }
    void ResetDragAndDropCameraDistance() { distanceFromCamera = startingDistanceFromCamera; }

    float distanceFromCamera = 20;                   ///< At which a dragged item floats.
    Ref<IContainer> currentlyActiveTargetContainer;  ///< Where tapped items fly.
    Ref<IContainer> trainCharacterContainer;         ///< The journey's own, for activities to go back to.

private:
    struct Drag {
        Ref<DraggableObject> item;
        int finger = 0;
        Vec2 position;  ///< Where the finger was last seen.
    };

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnAppFocus(bool hasFocus) override;

    void HandleDragBegan(Ref<SceneObject> object, const TouchPtr& touch);
    void HandleReleased(const TouchPtr& touch);
    void HandleTapped(Ref<SceneObject> object);
    void Carry(DraggableObject& item, Vec2 finger) const;
    void Drop(const Drag& drag);
    bool OfferToContainers(Ref<DraggableObject> item, Vec2 finger) const;

    Ref<MultiTouchInputService> multiTouchInputService;
    Ref<Camera> mainCamera;
    LayerMask groundLayerMask;
    float startingDistanceFromCamera = 0;
    std::vector<Drag> draggedObjects;  ///< In the order picked up.

    EventSlot<int, Ref<SceneObject>> objectDragStarted;
    EventSlot<int, Ref<SceneObject>> objectDragEnded;
    EventSlot<Ref<SceneObject>> objectTapped;
};
