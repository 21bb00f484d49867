/*
 * Moves a passenger along with the finger that holds it. Each update projects the finger onto the
 * dragging plane, looks for the nearest attach point, and then snaps towards it, stays in the
 * present seat, or moves freely through the air or on the ground. The last target is kept in
 * prevAttachPoint between updates, so that a seat is given up before the passenger goes elsewhere.
 * When the drag ends, a passenger without a seat is dropped, and IdleState follows.
 */
#include "world/passengers/states/DraggingState.h"

#include "core/utils/geometry/GeometryClasses.h"
#include "engine/physics/Physics.h"
#include "input/attach/AttachPointSearches.h"
#include "world/passengers/Human.h"
#include "world/passengers/states/HumanStates.h"

namespace CGV::Human::States {
namespace {

// The finger has to get further away than this before the seat lets go; at exactly 1.5 the
// passenger stays.
constexpr float PullOutDistance = 1.5f;
// With the ground at 2, a drag height of 2.05 counts as on the ground and 2.2 as in the air.
constexpr float GroundTolerance = 0.1f;
constexpr float TurningSpeed = 0.5f;  ///< Pulled along more slowly than this, it keeps facing as it did.
constexpr float DropReach = 10;

/// How far below `position` there is ground for passengers, if that is the first thing there.
std::optional<float> DepthOfHumanGround(Vec3 position, float reach) {
    // A ray misses what it starts on, so it starts a little higher.
    constexpr float Lift = 0.05f;
    // The lift is added to the reach and taken off the result, so both count from `position`: a
    // hit at 1.05 means a depth of 1. Only the first hit is looked at, so anything else lying
    // above the ground gives no depth.
    const auto hit =
        Physics::Raycast({position + Axis::Up * Lift, Axis::Down}, reach + Lift, Physics::RayLayers(), Zones::Ignore);
    if (!hit || hit->collider->GetObject().Tag() != "HumanGround") return std::nullopt;
    return hit->distance - Lift;
}

}  // namespace

void DraggingState::HandleEnter() {
    const Transform& body = human->GetTransform();
    mainCam = Camera::Main();
    // Starting from the present seat lets TryLeaveSeat hold the passenger there until the finger
    // has pulled far enough.
    prevAttachPoint = human->GetAttachPoint();
    human->CalculateNewDraggingPlane();
    // The finger can be gone already, when the app has lost the focus.
    if (!input->TouchData()) return ExitWith(std::make_shared<IdleState>());
    dragPosition = FingerBesideHuman();
    // Keeps the passenger from jumping to the finger: with the body at x 3 and the finger at 2.8,
    // the offset of 0.2 is added to each later finger position.
    dragOffset = body.Position() - dragPosition;
    prevDragPosition = body.Position();
    dragDir = body.Forward().x >= 0 ? 1 : -1;
    dragRotation = body.Rotation();
    human->GetHumanAudioController()->PlayHumanAudioInstant(HumanAudioController::HumanAudioListIndex::Interaction);
}

// Needs a touch. HandleEnter and HandleUpdate both return before they get here when there is none.
Vec3 DraggingState::FingerOn(const Plane& plane) const {
    return GeometryClasses::GetPlaneAndRayIntersectionPoint(plane,
                                                            mainCam->ScreenPointToRay(input->TouchData()->position));
}

Vec3 DraggingState::FingerBesideHuman() const { return FingerOn({Axis::Back, human->GetTransform().Position()}); }

void DraggingState::HandleUpdate(float deltaTime) {
    if (!input->TouchData()) return;
    dragPosition = FingerOn(human->DraggingPlane) + dragOffset;
    MeasureVelocity(deltaTime);
    const Ref<AttachPoint> target = Quobbin::DistanceUtils::GetNearestAttachPointByScreenDistance(
        dragPosition, input->TouchData()->position, human->AttachPoints(), *mainCam, true, human);
    if (target && target->CanAttach(human)) {
        if (prevAttachPoint && prevAttachPoint != target) prevAttachPoint->Detach(human);
        MoveInto(*target);
    } else {
        // Returning here skips the assignment at the end, so prevAttachPoint remains the seat. If
        // it were overwritten, the next update would find no seat to leave and would move the
        // passenger out at once, however near the finger.
        if (!TryLeaveSeat()) return;
        MoveFreely();
    }
    prevAttachPoint = target;
}

void DraggingState::MeasureVelocity(float deltaTime) {
    time += deltaTime;
    // Measures over an interval, not a single frame, which evens out jitter. At 0.03 seconds a
    // frame, the first returns here and the second divides the movement by 0.06.
    if (time <= velocityMeasureTimeInterval) return;
    dragVelocity = (dragPosition - prevDragPosition) / time;
    prevDragPosition = dragPosition;
    time -= velocityMeasureTimeInterval;
}

void DraggingState::MoveInto(AttachPoint& seat) {
    if (SnapApproach::HasArrived(human->GetTransform(), seat)) {
        seat.Attach(human);
        // Clears the smoothing velocities, so that the next approach or turn does not start with
        // leftover speed.
        approach = {};
        UpdateAnimatorWhileDraggingAttached(seat);
    } else {
        UpdateAnimatorWhileDraggingUnattached();
        const auto [position, rotation] = approach.Step(human->GetTransform(), seat);
        Place(position, rotation);
    }
}

bool DraggingState::TryLeaveSeat() {
    // Nothing holds the passenger back if the last target was only approached, or there was none.
    if (!prevAttachPoint || !prevAttachPoint->IsOccupiedBy(human)) return true;
    // Measured in the upright plane through the passenger, not in the dragging plane, so that a
    // difference in depth between the two does not count as pulling.
    const float distance = Distance(FingerBesideHuman(), human->GetTransform().Position());
    Log::Info(" distanceBetweenPoints {} attachDistSquared {}", distance, PullOutDistance);
    if (distance <= PullOutDistance) return false;
    Log::Info("Detaching VERY SPECIAL BASED ON NEW DISTANCE");
    prevAttachPoint->Detach(human);
    // Measuring starts afresh on leaving the seat; an older velocity could otherwise turn the
    // passenger round on the ground.
    time = 0;
    prevDragPosition = dragPosition;
    dragVelocity = {};
    return true;
}

void DraggingState::MoveFreely() {
    // Has to come first: the test below reads the ground level that this may change.
    FindGround();
    isGrounded = human->GroundLevel() >= dragPosition.y - GroundTolerance;
    isGrounded ? UpdateOnGround() : UpdateInAir();
}

void DraggingState::FindGround() {
    // A grounded passenger whose drag position is not above the known level needs no new ray.
    // Otherwise one is cast from its feet: at height 3 with a depth of 2, the level becomes 1.
    // When nothing is found, the old level stays.
    if (isGrounded && dragPosition.y <= human->GroundLevel()) return;
    const Vec3 feet = human->GetTransform().Position();
    if (const auto depth = DepthOfHumanGround(feet, Infinity)) human->SetGroundLevel(feet.y - *depth);
}

void DraggingState::UpdateInAir() {
    UpdateAnimatorWhileDraggingUnattached();
    Place(dragPosition, human->GetInAirDragRotation());
}

void DraggingState::UpdateOnGround() {
    // Pins the height to the ground, so that a finger within the tolerance does not lift the
    // passenger.
    dragPosition.y = human->GroundLevel();
    if (std::abs(dragVelocity.x) > TurningSpeed) dragDir = dragVelocity.x >= 0 ? 1 : -1;
    dragRotation = LookRotation(Axis::Right * dragDir);
    // The turning speed is carried from one update to the next in `approach`, which the snap into
    // a seat uses as well.
    const Quat transformRotation = GeometryClasses::SmoothDampRotation(human->GetTransform().Rotation(), dragRotation,
                                                                       approach.rotationVelocity, rotationSmoothTime);
    // Away from a platform the passenger stays where it was last placed.
    if (human->IsNearPlatform()) Place(dragPosition, transformRotation);
}

void DraggingState::UpdateAnimatorWhileDraggingUnattached() {
    animator->SetIsIdle(false);
    animator->SetIsSitting(false);
}

void DraggingState::UpdateAnimatorWhileDraggingAttached(const AttachPoint& point) {
    if (!point.ShouldTriggerSit()) animator->SetIsIdle(true);
    animator->SetIsSitting(point.ShouldTriggerSit());
}

void DraggingState::Place(Vec3 position, Quat rotation) {
    human->ModifyDragPositionAndRotation(position, rotation);
    human->HoldAt(position, rotation);
}

void DraggingState::HandleDragEnd(Ref<PointerEvent>) {
    if (!human->IsAttached()) Drop();
    ExitWith(std::make_shared<IdleState>());
}

/// Where there is nothing for it to stand on, it goes back to its last seat.
void DraggingState::Drop() {
    // Goes first, because the search for ground below starts from the passenger's transform. It
    // also takes a passenger that was still approaching a seat to the drag position.
    Place(dragPosition, human->GetTransform().Rotation());
    animator->SetIsSitting(false);
    if (!DepthOfHumanGround(human->GetTransform().Position(), DropReach))
        human->AttachToPoint(human->LastAttachpoint());
}

}  // namespace CGV::Human::States
