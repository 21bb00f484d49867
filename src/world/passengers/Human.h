#pragma once

#include <deque>

#include "core/components/Housekeeping.h"
#include "engine/math/Plane.h"
#include "input/attach/AttachPointList.h"
#include "input/attach/PropPoints.h"
#include "input/recognisers/TouchInputs.h"
#include "world/clothing/HumanClothing.h"
#include "world/passengers/HumanAnimator.h"
#include "world/passengers/PropHolders.h"
#include "world/passengers/states/IHumanState.h"
#include "world/voices/HumanAudioController.h"

class ClothingRespawnItem;
class JourneyController;
class LookingController;
class PlatformDraggingPeopleManager;
class Renderer;
class RigidBody;

namespace CGV::Human {

/// A passenger. It is always in one state, which decides what a drag does and what it shows; taps are its own affair.
/// It is kinematic while it is attached to a seat, and otherwise falls.
class Human : public CGVAbstractTouchable,
              public IAttachable,
              public IHoldTarget,
              public IAttachTarget,
              public IVisibilityChangeHandler,
              public AttachPointList {
public:
    // clang-format off
    enum class HumanType {
        Boy, Boy2, Boy3, Boy4, Girl, Girl2, Girl3, HipMan, HipMan2, HipMan3, HipMan4, Man, OldMan, OldWoman,
        Woman, Woman2, Woman3, Woman4, Woman5, None
    };
    // clang-format on

    static void Describe(TypeBuilder<Human>& type);

    /// False, changing nothing, when it may not enter the state.
    bool TrySetState(HumanStatePtr state);
    bool CanEnterState(const HumanStatePtr& state) const;
    void SetInitialState();
    HumanStatePtr NewDraggingState() const;
    bool IsIdle() const;
    void Cheer();
    /// Null waves at the camera.
    void WaveAt(Ref<Transform> target);
    /// Only while idle. `doOnComplete` is not run if a drag cuts the turn short.
    bool TurnTo(Ref<Transform> target, Action<> doOnComplete);
    /// Actions run in the order queued; one that is waiting already is not queued again.
    void WhenIdle(Action<> action);

    /// It ignores fingers until it has landed.
    void JumpToPlatform();

    Ref<AttachPoint> GetAttachPoint() const override { return attachPoint; }
    Ref<AttachPoint> LastAttachpoint() const { return lastAttachpoint; }
    bool IsAttached() const { return bool(attachPoint); }
    void AttachToPoint(Ref<AttachPoint> point) override;
    void Detach() override;
    void HandleAttachedToPoint(Ref<AttachPoint> point) override;
    void HandleDetachedFromPoint(Ref<AttachPoint> point) override;

    bool CanHoldProp(Ref<IHoldable> prop) const override { return propHolders.CanHoldProp(*prop); }
    bool IsAvailableToHoldProp() const override { return IsIdle(); }
    void HandlePropHeld(Ref<IAttachable> prop, Ref<AttachPoint> point) override;
    void HandlePropReleased(Ref<IAttachable> prop, Ref<AttachPoint> point) override;
    void HandlePropAttached(Ref<IAttachable> prop, Ref<AttachPoint> point) override;
    void HandlePropDetached(Ref<IAttachable> prop, Ref<AttachPoint> point) override;
    void HandlePropReservedForHold(Ref<IAttachable>, Ref<AttachPoint>) override {}
    void HandlePropUnreservedForHold(Ref<IAttachable>, Ref<AttachPoint>) override {}
    void HandlePropReserved(Ref<IAttachable>, Ref<AttachPoint>) override {}
    void HandlePropUnreserved(Ref<IAttachable>, Ref<AttachPoint>) override {}
    int NumPropsHeld() const { return propHolders.Count(); }
    bool IsHoldingProp() const { return NumPropsHeld() > 0; }
    bool IsHoldingTwoHandedProp() const { return propHolders.Contains(HoldPosition::BothHands); }
    bool IsHoldingLeftHandProp() const { return propHolders.Contains(HoldPosition::LeftHand); }
    bool IsHoldingRightHandProp() const { return propHolders.Contains(HoldPosition::RightHand); }
    std::vector<Ref<IAttachable>> HeldProps() const;
    /// Any one of its hands that the prop lists.
    Ref<PropHoldPoint> GetHoldPointFor(Ref<BaseProp> prop, bool onlyIfAvailable) const;

    std::vector<Ref<HumanClothing>> GetClothingItems() const { return GetComponentsInChildren<HumanClothing>(); }
    void RespawnClothingItem(HumanClothing::ClothingType clothingType, int clothingId);

    void SetHumanNearPlatformManager(Ref<PlatformDraggingPeopleManager> manager);
    /// Whether it is at a platform at which the train is too.
    bool IsNearPlatform() const;
    /// Moves `DraggingPlane` onto the platform, or else in front of the train.
    void CalculateNewDraggingPlane();
    void ReturnDraggingPlane();

    Ref<HumanAnimator> GetAnimator() const { return animator; }
    Ref<HumanAudioController> GetHumanAudioController() const { return humanAudioController; }
    Ref<CGVTouchInput> TouchInput() const { return touchInput.As<CGVTouchInput>(); }
    bool IsDragging() const { return touchInput->IsDragging(); }
    bool IsInAir() const;
    bool IsVisible() const;
    void HandleVisibilityChanged(bool isVisible) override { OnVisibilityChanged.Invoke(this, isVisible); }
    float GroundLevel() const { return groundLevel; }
    void SetGroundLevel(float height) { groundLevel = height; }
    float DragHangHeight() const { return dragHengHeight; }

    Quat GetInAirDragRotation() const { return GetTransform().Rotation(); }
    virtual void ModifyDragPositionAndRotation(Vec3& /*position*/, Quat& /*rotation*/) const {}
    /// Puts it where a finger holds it. It gathers no speed from gravity meanwhile.
    void HoldAt(Vec3 position, Quat rotation);

    HumanType CurrentType = HumanType::None;
    Plane DraggingPlane;
    bool IsTapHandled = false;  ///< The next tap only clears this.

    Event<Ref<Human>, bool> OnVisibilityChanged;
    Event<Ref<Human>, Ref<IAttachable>, Ref<AttachPoint>> OnPropHeld, OnPropReleased, OnPropAttached, OnPropDetached;
    Event<Ref<Human>, Ref<AttachPoint>> OnAttached, OnDetached;

private:
    void OnCreated() override;
    void OnStarted() override { SetInitialState(); }
    void OnFrame() override;
    void OnDestroyed() override { propHolders.Clear(); }
    void HandleTap() override;

    Plane CreateDraggingPlane() const { return {Axis::Back, GetTransform().Position()}; }
    /// For passengers with special ways of holding things, to fill `propHolderFactory`.
    virtual void AddPropHolderComponents() {}
    TimedRoutine WhenIdleRoutine();
    void CheerOrWaveReaction();
    void ChangePlaces();
    void JumpIntoCart();
    void LeapOnto(Ref<AttachPoint> seat);
    void FinishJump();
    std::string StateName() const;

    Ref<JourneyController> journeyController;
    Ref<Renderer> visibilityRenderer;
    float groundLevel = 0;  ///< The world height of the ground under it.
    Ref<HumanAnimator> animator;
    Ref<LookingController> lookingController;
    Ref<HumanAudioController> humanAudioController;
    std::vector<Ref<ClothingRespawnItem>> clothingRespawners;
    float dragHengHeight = 0.5f;

    HumanStatePtr currentState;
    PropHolderFactory propHolderFactory;
    PropHolderCollection propHolders;
    std::vector<Ref<PropHoldPoint>> propHoldPoints;
    std::deque<Action<>> whenIdleActions;
    RoutineHandle whenIdleRoutine;
    Ref<RigidBody> rigidbody;
    Ref<AttachPoint> attachPoint;
    Ref<AttachPoint> lastAttachpoint;
    Ref<Transform> nearPlatformDraggingPlane;  ///< Lent by the platform's manager.
    Ref<PlatformDraggingPeopleManager> platformDraggingPeopleManager;
};

}  // namespace CGV::Human

using CGV::Human::Human;
