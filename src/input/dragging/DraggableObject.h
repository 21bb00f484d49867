#pragma once

#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"
#include "input/dragging/IContainer.h"

class DragAndDropController;
class IJourneyView;
class ParticleSystem;
class RigidBody;

namespace Cindergrove::Scripts::Interactions {

/// An item that can be dragged onto a container, or tapped to fly into the active one.
class DraggableObject : public SceneComponent {
public:
    static void Describe(TypeBuilder<DraggableObject>& type);

    virtual void DragStarted();
    virtual void DragFinished();
    /// Bumping into any container counts as a tap.
    void OnContactBegin(const Contact& contact) override;
    virtual void Tapped();
    /// Called by the container that takes it.
    virtual void AddContainer(Ref<IContainer> container);
    /// Goes back under its first parent, if it was in a container, and is left to physics.
    virtual void RemoveFromContainer();
    virtual void NotReleasedOnContainer() { RemoveFromContainer(); }

    void SetRigidBodyTo(bool isKinematic);

    std::string serializationName;
    bool CanBeDragged = true;
    bool CanBePutIntoContainer = true;
    bool fixedZAxisValue = false;  ///< While dragged it stays on the plane z = `zAxisValue`.
    float zAxisValue = 0;
    Ref<IContainer> owningContainer;
    bool activelyDragged = false;

    Event<> OnObjectMoved;
    Event<> OnObjectAddedToContainer;
    Event<> OnObjectRemovedFromContainer;
    Event<> OnObjectTapped;
    Event<> OnObjectDragged;

    std::string soundOnDragStarted;
    std::string soundOnTapped;
    std::string soundOnItemPickedUpReward;
    // Containers and activities play these.
    std::string soundOnItemFlyingIntoContainer;
    std::string soundOnContainerRelease;
    std::string soundOnContainerReward;
    std::string soundOnIdleWobble;

protected:
    void OnCreated() override;

    /// Marks it dragged, raises the events and has the engine watch it.
    void AnnounceDrag();
    /// Raises the events. False, raising nothing, while it is dragged.
    bool AnnounceTap();
    void MakeEngineGlance();

    Ref<DragAndDropController> dragAndDropController;
    Ref<IJourneyView> journeyController;
    Ref<RigidBody> _rigidbody;
    Ref<Transform> originalParent;
};

/// Is dragged about, without sounds, physics or containers.
class DraggableBrush : public DraggableObject {
public:
    void DragStarted() override { AnnounceDrag(); }
    void Tapped() override { AnnounceTap(); }

protected:
    void OnCreated() override { originalParent = GetTransform().Parent(); }
};

/// A prize, which glitters and hops to and fro until it is touched.
class RewardDraggableObject : public DraggableObject {
public:
    static void Describe(TypeBuilder<RewardDraggableObject>& type);

    void Initialize();
    void DragStarted() override;
    void Tapped() override;

private:
    TimedRoutine Hop();
    void MarkTouched();

    Ref<ParticleSystem> starGlitterPS;
    bool untouched = false;
    bool jumpRight = false;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::DraggableBrush;
using Cindergrove::Scripts::Interactions::RewardDraggableObject;
