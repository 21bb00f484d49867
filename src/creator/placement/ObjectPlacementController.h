#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/Installer.h"
#include "input/touch/MultiTouchInputService.h"

class Camera;
class JourneyMaker;

namespace Cindergrove::ObjectPlacement {

class GridObject;
class ObjectPlacementValidator;

/// Moves the prop that a finger holds over the table, snapped to a grid and lit green or red, and places it where the
/// finger lets go if it may stand there. A placed prop is an obstacle for the track.
class ObjectPlacementController : public SceneComponent {
public:
    static void Describe(TypeBuilder<ObjectPlacementController>& type);

    /// The palette hands over a new prop: from now on it follows that finger. One held before is thrown away.
    void SelectObject(Ref<SceneObject> objectToSelect, int touchIndex);
    bool PlaceObject(Ref<SceneObject> go, Vec3 position, bool propagateEvent, bool validatePlacement);
    void DeleteObject(Ref<SceneObject> go);

    SceneEvent<Ref<GridObject>>& GridObjectSelected() { return gridObjectSelected; }
    SceneEvent<>& TappedEmpty() { return tappedEmpty; }
    SceneEvent<Ref<SceneObject>>& OnObjectPlaced() { return objectPlaced; }
    /// Just before a prop is destroyed.
    Event<Ref<SceneObject>> OnWillBeDeleted;

private:
    struct Held {
        Ref<SceneObject> object;
        int touchIndex = 0;
    };

    void OnStarted() override;
    void OnLateFrame() override;
    void OnReleased(TouchPtr touch);
    void OnTappedObject(Ref<SceneObject> go);
    void Discard(Ref<SceneObject> go);
    bool IsHolding() const { return selectedObject && selectedObject->object; }

    Ref<MultiTouchInputService> inputService;
    float gridCellSize = 5;
    Ref<ObjectPlacementValidator> placementValidator;
    Ref<Camera> raycastCamera;
    std::optional<Held> selectedObject;
    LayerMask groundLayerMask;
    SceneEvent<> objectDragBegan;
    SceneEvent<Ref<SceneObject>> objectPlaced;
    SceneEvent<> objectDeleted;
    SceneEvent<Ref<GridObject>> gridObjectSelected;
    SceneEvent<> tappedEmpty;
    Ref<JourneyMaker> journeyMaker;
};

/// Binds the controller on its own object.
class ObjectPlacementControllerInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<ObjectPlacementController>(GetComponent<ObjectPlacementController>());
    }
};

}  // namespace Cindergrove::ObjectPlacement
