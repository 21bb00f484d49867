/*
 * Carries an item between the loose state, where physics moves it, and a container, where it is
 * kinematic and has an owningContainer. A drag takes it out of its container at once, and the drop
 * either gives it a new owner through AddContainer or leaves it to physics. A tap skips the
 * dragging and sends it straight to the controller's active container. The reward variant ends its
 * idle hopping on either touch and then behaves like any other item.
 */
#include "input/dragging/DraggableObject.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "input/IJourneyView.h"
#include "input/dragging/DragAndDropController.h"

void DraggableObject::Describe(TypeBuilder<DraggableObject>& type) {
    type.Inject(&DraggableObject::dragAndDropController);
    type.InjectOptional(&DraggableObject::journeyController);
    type.Field("serializationName", &DraggableObject::serializationName);
    type.Field("CanBeDragged", &DraggableObject::CanBeDragged);
    type.Field("CanBePutIntoContainer", &DraggableObject::CanBePutIntoContainer);
    type.Field("fixedZAxisValue", &DraggableObject::fixedZAxisValue);
    type.Field("zAxisValue", &DraggableObject::zAxisValue);
    type.Field("soundOnDragStarted", &DraggableObject::soundOnDragStarted);
    type.Field("soundOnTapped", &DraggableObject::soundOnTapped);
    type.Field("soundOnItemPickedUpReward", &DraggableObject::soundOnItemPickedUpReward);
    type.Field("soundOnItemFlyingIntoContainer", &DraggableObject::soundOnItemFlyingIntoContainer);
    type.Field("soundOnContainerRelease", &DraggableObject::soundOnContainerRelease);
    type.Field("soundOnContainerReward", &DraggableObject::soundOnContainerReward);
    type.Field("soundOnIdleWobble", &DraggableObject::soundOnIdleWobble);
    type.Property("owningContainer", &DraggableObject::owningContainer);
    type.Property("activelyDragged", &DraggableObject::activelyDragged);
}

void DraggableObject::OnCreated() {
    // Read at creation, before a container can put the item under an attach point, as
    // RemoveFromContainer returns it here.
    originalParent = GetTransform().Parent();
    _rigidbody = GetComponent<RigidBody>();
}

void DraggableObject::SetRigidBodyTo(bool isKinematic) {
    // The body is optional; an item without one skips every physics switch.
    if (_rigidbody) _rigidbody->SetKinematic(isKinematic);
}

void DraggableObject::AnnounceDrag() {
    activelyDragged = true;
    OnObjectMoved.Invoke();
    OnObjectDragged.Invoke();
    if (journeyController) journeyController->MakeEngineLookAt(GetTransform());
}

bool DraggableObject::AnnounceTap() {
    // Covers bumps as well, since OnContactBegin ends in Tapped.
    if (activelyDragged) {
        Log::Info("Unfortunatelly tapped item is currently in being dragged");
        return false;
    }
    OnObjectMoved.Invoke();
    OnObjectTapped.Invoke();
    return true;
}

void DraggableObject::MakeEngineGlance() {
    constexpr float GlanceSeconds = 2;
    if (journeyController) journeyController->MakeEngineGlanceAt(GetTransform(), GlanceSeconds);
}

void DraggableObject::DragStarted() {
    // A flight or hop still under way would go on to the origin of the parent that it returns to.
    if (owningContainer) Tweens::Kill(GetTransform());
    AnnounceDrag();
    Audio::Get().Play(soundOnDragStarted);
    Audio::Get().Play(soundOnItemPickedUpReward);
    RemoveFromContainer();
    // Must follow RemoveFromContainer, which ends by handing the item to physics; the other way
    // round it would fall while the finger carries it.
    SetRigidBodyTo(true);
}

void DraggableObject::DragFinished() {
    activelyDragged = false;
    MakeEngineGlance();
}

void DraggableObject::OnContactBegin(const Contact& contact) {
    // While held, the item may brush against containers without flying in; the drop decides then.
    if (!activelyDragged && contact.GetObject().GetComponentInChildren<IContainer>()) Tapped();
}

void DraggableObject::Tapped() {
    constexpr float HopSeconds = 0.4f, FlightSeconds = 0.7f;
    if (!AnnounceTap()) return;
    Audio::Get().Play(soundOnTapped);
    Audio::Get().Play(soundOnItemPickedUpReward);

    const Ref<IContainer> target = dragAndDropController->currentlyActiveTargetContainer;
    // Already in the active container, so it hops on the spot: the empty vector is the origin of
    // its attach point, where it rests.
    if (owningContainer && owningContainer == target) {
        Log::Info("owningContainer != null");
        Tweens::JumpLocal(GetTransform(), {}, 1, 1, HopSeconds);
        return;
    }
    // Comes before the target is checked, so a tapped item turns kinematic even when it has
    // nowhere to fly.
    SetRigidBodyTo(true);
    if (!target || !target->IsValid() || !CanBePutIntoContainer) return;
    if (owningContainer) owningContainer->RemoveItem(this);
    // Cleared before ItemReceived, which sets the new owner through AddContainer; clearing it
    // afterwards would wipe that out.
    owningContainer = nullptr;
    MakeEngineGlance();
    target->ItemReceived(this, FlightSeconds);
}

void DraggableObject::AddContainer(Ref<IContainer> container) {
    owningContainer = container;
    OnObjectAddedToContainer.Invoke();
    SetRigidBodyTo(true);
}

void DraggableObject::RemoveFromContainer() {
    if (owningContainer) {
        // Reparented first, so that the container finds the attach point empty and can fill it
        // with a parked item.
        GetTransform().SetParent(originalParent);
        owningContainer->RemoveItem(this);
        // Raised while owningContainer is still set, so listeners can see which container the item
        // has left.
        OnObjectRemovedFromContainer.Invoke();
        owningContainer = nullptr;
    }
    // Runs for an item without a container too, which is how one dropped on nothing comes loose
    // again.
    SetRigidBodyTo(false);
}

void RewardDraggableObject::Describe(TypeBuilder<RewardDraggableObject>& type) {
    type.Base<DraggableObject>();
    type.Field("starGlitterPS", &RewardDraggableObject::starGlitterPS);
    type.Property("untouched", &RewardDraggableObject::untouched);
    type.Operation("Initialize", &RewardDraggableObject::Initialize);
}

void RewardDraggableObject::Initialize() {
    // Set before the routine starts, as Hop leaves its loop once untouched is false. The first hop
    // goes right.
    untouched = jumpRight = true;
    StartRoutine(Hop());
    starGlitterPS->Play();
}

TimedRoutine RewardDraggableObject::Hop() {
    constexpr float Reach = 2, Height = 2, HopSeconds = 0.5f, PauseSeconds = 2;
    while (untouched) {
        // Measured from where the item is now. From x = 5 it lands at 7, and the next hop takes it
        // back to 5. The pause counts from take-off, so it must stay longer than the hop for the
        // item to have landed: here it rests 1.5 of the 2 seconds.
        const Vec3 landing = GetTransform().LocalPosition() + Axis::Right * (jumpRight ? Reach : -Reach);
        Tweens::JumpLocal(GetTransform(), landing, Height, 1, HopSeconds);
        jumpRight = !jumpRight;
        co_await Seconds(PauseSeconds);
    }
}

void RewardDraggableObject::MarkTouched() {
    // Hop sees this only when its pause is over, and then ends without another jump.
    untouched = false;
    starGlitterPS->Stop();
}

void RewardDraggableObject::DragStarted() {
    MarkTouched();
    DraggableObject::DragStarted();
}

void RewardDraggableObject::Tapped() {
    // Comes before the base can refuse the tap, so a bump into a container ends the hopping as
    // well.
    MarkTouched();
    DraggableObject::Tapped();
}
