#pragma once

#include "engine/events/ReactiveProperty.h"
#include "engine/events/SceneEvent.h"
#include "trains/movement/DriverFeedback.h"
#include "trains/rails/TrainRails.h"

/// Keeps a train on the rails and gives it its speed. It has three parts, each in a file of its own: following the
/// rails, the speed model under the child's buttons, and driving by itself to a given place.
class TrainMovementController : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainMovementController>& type);

    // Following the rails.

    /// The list stays shared with the caller.
    void Setup(std::shared_ptr<RailList> rails, Ref<TrainRails> startingSegment, float startPositionOnRail);
    /// Keeps the train and its carts from overhanging a dead end.
    void SetPosition(Ref<TrainRails> trainRails, float t);
    /// Freezes the train, and ends automatic travel without its callback.
    void Hold();
    void Continue() { hold = false; }
    bool HoldValue() const { return hold; }
    /// Whether it faces against its segment's direction.
    bool IsReversed() const { return reverseSegment; }
    void SetReversed(bool reversed) { reverseSegment = reversed; }
    void SetAimedDirection(Vec3 direction) { aimedDirection = direction; }

    Ref<TrainRails> CurrentRailSegment() const { return currentRailSegment; }
    const std::shared_ptr<RailList>& RailSegments() const { return railSegments; }
    void SetRailSegments(std::shared_ptr<RailList> rails) { railSegments = std::move(rails); }
    /// From the segment's first knot.
    float DistanceTravelled() const { return distanceTravelled; }
    /// The same as a fraction of the segment; -1 without any rails.
    float RailSegmentPosition() const;
    void SetRailSegmentPosition(float t);
    float SegmentContinuityTolerance() const { return segmentContinuityTolerance; }
    void JumpToNextRailSegment();
    void JumpToNextPreviousSegment();

    bool HasRailsForward() const { return HasRailsTowards(1, dimensions.z); }
    bool HasRailsBack() const { return HasRailsTowards(-1, dimensionsWithCarts.z); }
    /// The segment a train's length ahead in `direction`, which is in the train's frame; behind when it is reversing.
    Ref<TrainRails> EvaluateAimedRailSegment(Vec3 direction) const;
    /// The same among the segments that touch `current`.
    Ref<TrainRails> EvaluateAimedRailSegmentContinuous(const TrainRails& current, Vec3 direction);

    void AddAttachment(Ref<SceneObject> attachment);
    void RemoveAttachment(Ref<SceneObject> attachment);
    void UpdateBounds();
    Vec3 Dimensions() const { return dimensions; }
    Vec3 DimensionsWithCarts() const { return dimensionsWithCarts; }
    Vec3 CenterOffset() const { return centerOffset; }
    /// The size of an object's models together with its origin.
    Vec3 ObjectDimensions(const SceneObject& go, bool calculateCenterOffset);
    /// The size of all their models' bounds in world space.
    static Vec3 RecalculateDimensions(std::span<const Ref<SceneObject>> objects);

    // The speed model.

    /// A second press within a second of letting go pumps extra power.
    void HandleGoButtonPressed();
    void HandleGoButtonReleased();
    void HandleBreakButtonPressed();
    void HandleBreakButtonReleased() { holdingBreakButton = false; }
    /// Looks and sounds like braking, without slowing the train.
    void HandleFakeBreakingStart();
    void HandleFakeBreakingEnd() { fakeBreaking = false; }
    void HandleHornButtonPressed() const { feedback.Whistle(); }
    /// Go is held, or was just tapped on a slow train.
    bool UIButtonAcceleration() const;
    void DoSpeedJoyUtterance() { feedback.DoSpeedJoyUtterance(); }

    /// Positive when pushing, negative when braking; about 1 at most.
    float CurrentEffort() const { return effortForce; }
    bool IsBreaking() const { return holdingBreakButton || fakeBreaking; }
    float MaxSpeed() const { return maxSpeed; }
    float BreakingForce() const { return breakingForce; }
    float MaxAcceleration() const { return maxAcceleration; }
    /// The sine of the climb.
    float SlopeValue() const { return slopeValue; }

    // Automatic travel. Each returns whether it set off; if not, `callback` is never called. It may be called before
    // they return.

    /// Only to the current segment or one connected to it, and not while held.
    bool TravelTo(Ref<TrainRails> targetRailSegment, float targetTValue, Action<> callback = {});
    bool TravelToExperimental(Ref<TrainRails> targetRailSegment, float targetTValue, Action<> callback = {});
    bool IsTravelling() const { return travelToRoutine.IsRunning(); }
    static bool ShouldBreak(float speed, float distanceLeft, float breakingForce);

    float CurrentSpeed = 0;  ///< Units a second, along the way that the train faces.
    ReactiveProperty<bool> AvailableWayForward{true};
    ReactiveProperty<bool> AvailableWayBack{true};  ///< Behind the last cart.
    SceneEvent<> StoppingMovement;
    SceneEvent<> StartedMoving;

private:
    /// Defined in DriverFeedback.cpp, the one file here that knows the journey.
    static void DescribeInjection(TypeBuilder<TrainMovementController>& type);
    void Construct(Ref<JourneyController> journey, Ref<JourneyCharacterUtteranceController> voice) {
        feedback.Connect(journey, voice);
    }

    void OnFrame() override;
    void HopToNextSegment();
    void AnnounceSpeedChange();
    void LimitAtDeadEnds();
    bool HasRailsTowards(float sign, float length) const;
    Vec3 ProbePoint(Vec3 direction) const;
    bool AreJoined(Vec3 end, Vec3 otherEnd) const { return Distance(end, otherEnd) < segmentContinuityTolerance; }
    float CurrentT() const;

    void OnPhysicsStep() override;
    void Pump();
    void DrainExtras();
    void ApplyThrottle(bool isOpen);
    void ApplySlope(bool isThrottleOpen);
    void ApplyDrag();
    void ApplyBrakes();
    void SmoothEffort();

    TimedRoutine Travel(Ref<TrainRails> target, float targetT, Action<> callback);
    void DriveTowards(float distanceLeft);
    void CrossJoint(Ref<TrainRails> target);
    bool CanReach(const TrainRails& target) const;

    DriverFeedback feedback{*this};

    float maxSpeed = 8;
    float maxAcceleration = 10;
    float breakingForce = 5;  ///< The drag, which is always there.
    float emergencyBrakeForce = 10;
    float minThrottleBlipTime = 0.5f;
    float extraAccelerationMultiplier = 2;
    float stoppingThreshold = 1;
    float startingThreshold = 0.1f;
    float segmentContinuityTolerance = 0.5f;

    std::shared_ptr<RailList> railSegments;
    RailList railSegmentsContinuous;  ///< Scratch.
    Ref<TrainRails> currentRailSegment;
    Ref<TrainRails> aimedRailSegment;
    Vec3 aimedDirection = Axis::Forward;
    float distanceTravelled = 0;
    float previousSpeed = 0;
    bool reverseSegment = false;
    bool hold = false;
    RoutineHandle travelToRoutine;

    Vec3 dimensions{1};
    Vec3 dimensionsWithCarts;
    Vec3 centerOffset;
    std::vector<Ref<SceneObject>> attachments;

    bool holdingAccelerationButton = false;
    bool holdingBreakButton = false;
    bool wasHoldingBreakButtonPrefFrame = false;
    bool fakeBreaking = false;
    float throttleStartTime = -Infinity;
    float throttleReleaseTime = -Infinity;
    float extraMaxSpeed = 0;
    float extraAcceleration = 0;
    float throttleHangAcceleration = 0;  ///< The push that lingers after letting go uphill.
    float initBreakingSpeed = 0;
    float slopeValue = 0;
    float effortForce = 0;
    float targetEffortForce = 0;
    float effortChangeVelocity = 0;
};
