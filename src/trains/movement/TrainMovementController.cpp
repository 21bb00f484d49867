/*
 * Keeps the train on its rails. Its place is a segment plus a distance along it; each frame the
 * speed changes that distance, a joint may change the segment, and SetPosition turns the result
 * into a transform. Which segment comes next is decided by probing around the train among the
 * shared rails. The measured sizes of train and carts decide how close it may come to a dead end,
 * so they must be refreshed whenever an attachment changes.
 */
#include "trains/movement/TrainMovementController.h"

#include <algorithm>

#include "core/DebugAttributes.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/RibbonRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "trains/movement/ICoupled.h"

namespace {

/// Steam and trails come and go, and are no part of a vehicle's size.
std::vector<Ref<Renderer>> ModelsOf(const SceneObject& object) {
    std::vector<Ref<Renderer>> renderers = object.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](Ref<Renderer> each) {
        return each.As<ParticleSystem>() || each.As<RibbonRenderer>() || each.As<SpriteRenderer>();
    });
    return renderers;
}

}  // namespace

void TrainMovementController::Describe(TypeBuilder<TrainMovementController>& type) {
    using Self = TrainMovementController;
    DescribeInjection(type);
    type.Field("maxSpeed", &Self::maxSpeed);
    type.Field("maxAcceleration", &Self::maxAcceleration);
    type.Field("breakingForce", &Self::breakingForce);
    type.Field("emergencyBrakeForce", &Self::emergencyBrakeForce);
    type.Field("minThrottleBlipTime", &Self::minThrottleBlipTime);
    type.Field("extraAccelerationMultiplier", &Self::extraAccelerationMultiplier);
    type.Field("stoppingThreshold", &Self::stoppingThreshold);
    type.Field("startingThreshold", &Self::startingThreshold);
    type.Field("segmentContinuityTolerance", &Self::segmentContinuityTolerance);
    type.Field("CurrentSpeed", &Self::CurrentSpeed);
    type.Field("StoppingMovement", &Self::StoppingMovement);
    type.Field("StartedMoving", &Self::StartedMoving);
    type.Property("CurrentRailSegment", &Self::CurrentRailSegment);
    type.Property("CurrentEffort", &Self::CurrentEffort);
    type.Property("HoldValue", &Self::HoldValue);
    type.Property("IsReversed", &Self::IsReversed);
    type.Property("IsBreaking", &Self::IsBreaking);
    type.Property("RailSegmentPosition", &Self::RailSegmentPosition, &Self::SetRailSegmentPosition)
        .With(ShowInDebugWindowAttribute(), UpdateEveryAttribute(0.1f), SliderAttribute(0, 1));
    type.Operation("JumpToNextRailSegment", &Self::JumpToNextRailSegment).With(ShowInDebugWindowAttribute());
    type.Operation("JumpToNextPreviousSegment", &Self::JumpToNextPreviousSegment).With(ShowInDebugWindowAttribute());
    type.Operation("Hold", &Self::Hold);
    type.Operation("Continue", &Self::Continue);
}

void TrainMovementController::Setup(std::shared_ptr<RailList> rails, Ref<TrainRails> startingSegment,
                                    float startPositionOnRail) {
    // The list is shared, not copied, so segments that its other owners add or remove count from
    // the next lookup on. The starting segment must not be null.
    railSegments = std::move(rails);
    SetPosition(startingSegment, startPositionOnRail);
    UpdateBounds();
}

// CurrentSpeed is left as it is; the frame and physics steps just stop using it.
void TrainMovementController::Hold() {
    hold = true;
    travelToRoutine.Stop();
}

float TrainMovementController::CurrentT() const {
    const float length = currentRailSegment->Length();
    // A segment without length would otherwise divide by zero.
    return length > 0 ? distanceTravelled / length : 0;
}

float TrainMovementController::RailSegmentPosition() const {
    // -1 lies outside the range of positions and means that the train isn't on any rails.
    return railSegments && !railSegments->empty() && currentRailSegment ? CurrentT() : -1;
}

void TrainMovementController::SetRailSegmentPosition(float t) {
    if (currentRailSegment) distanceTravelled = Clamp01(t) * currentRailSegment->Length();
}

void TrainMovementController::JumpToNextRailSegment() {
    SetRailSegmentPosition(1);
    // At the very end of the segment, a forward speed lets a train that faces along it cross the
    // joint in the next frame.
    if (CurrentSpeed <= 0) CurrentSpeed = 1;
}

void TrainMovementController::JumpToNextPreviousSegment() {
    SetRailSegmentPosition(0);
    if (CurrentSpeed >= 0) CurrentSpeed = -1;
}

void TrainMovementController::OnFrame() {
    if (!currentRailSegment || !railSegments || hold) return;
    // Speed counts along the nose, distance along the segment. A reversed train at speed 3 loses
    // 0.06 in a frame of 0.02 seconds.
    distanceTravelled += (reverseSegment ? -CurrentSpeed : CurrentSpeed) * Time::DeltaTime();
    if (distanceTravelled < 0 || distanceTravelled > currentRailSegment->Length()) HopToNextSegment();
    // If no hop was possible, the clamp stops the train at the end: 10.3 on a length of 10 goes
    // back to 10.
    SetPosition(currentRailSegment, Clamp01(CurrentT()));
    AnnounceSpeedChange();
}

/// The train lands on the next segment level with where it stood; what it overshot by is dropped.
void TrainMovementController::HopToNextSegment() {
    const TrainRails& current = *currentRailSegment;
    aimedRailSegment = EvaluateAimedRailSegmentContinuous(current, aimedDirection);
    if (!aimedRailSegment) return;
    // The current segment touches itself and so is always a candidate. Getting it back means that
    // there is nothing nearer to go on to, unless its ends join in a loop, which the train may run
    // round again.
    if (aimedRailSegment == currentRailSegment && !AreJoined(current.FirstKnot().position, current.LastKnot().position))
        return;

    const float t = aimedRailSegment->FindClosestPoint(GetTransform().Position()).t;
    // Segments may be laid in either direction. Where two meet end to end, the new tangent points
    // against the nose, so the train rides that segment reversed and keeps facing the same way.
    reverseSegment = Angle(GetTransform().Forward(), aimedRailSegment->MainSpline().Evaluate(t).tangent) > 90;
    currentRailSegment = aimedRailSegment;
    distanceTravelled = t * currentRailSegment->Length();
}

void TrainMovementController::AnnounceSpeedChange() {
    const float speed = std::abs(CurrentSpeed), before = std::abs(previousSpeed);
    // Comparing with the previous frame makes each event fire on crossing its threshold, not on
    // every slow or fast frame. Absolute values treat rolling backwards alike.
    if (speed < stoppingThreshold && before > stoppingThreshold) StoppingMovement.Invoke();
    if (before < startingThreshold && speed > startingThreshold) StartedMoving.Invoke();
    previousSpeed = CurrentSpeed;
}

Vec3 TrainMovementController::ProbePoint(Vec3 direction) const {
    // Probes one train length towards where the train is moving: with a length of 4 and a negative
    // speed, 4 behind. At rest it probes the train's own position.
    const float sign = CurrentSpeed == 0 ? 0 : Sign(CurrentSpeed);
    return GetTransform().Position() + GetTransform().TransformDirection(direction) * dimensions.z * sign;
}

Ref<TrainRails> TrainMovementController::EvaluateAimedRailSegment(Vec3 direction) const {
    if (!railSegments || railSegments->empty()) return currentRailSegment;
    return TrainRails::ClosestPointInRails(*railSegments, ProbePoint(direction)).rails;
}

// Considers only segments that share an end with the current one, so a track that merely passes
// close by can't capture the train. Null and knotless entries are skipped. The list is a member
// that is refilled on each call.
Ref<TrainRails> TrainMovementController::EvaluateAimedRailSegmentContinuous(const TrainRails& current, Vec3 direction) {
    railSegmentsContinuous.clear();
    if (!railSegments || current.Knots().empty()) return nullptr;
    const auto touches = [&](Vec3 end) {
        return AreJoined(current.FirstKnot().position, end) || AreJoined(current.LastKnot().position, end);
    };
    for (const Ref<TrainRails>& segment : *railSegments) {
        if (!segment || segment->Knots().empty()) continue;
        if (touches(segment->FirstKnot().position) || touches(segment->LastKnot().position))
            railSegmentsContinuous.push_back(segment);
    }
    return TrainRails::ClosestPointInRails(railSegmentsContinuous, ProbePoint(direction)).rails;
}

// The segment must be set before the checks for free rails, which read it, and those before the
// limits, which use their results. The checks still see the transform from before this move.
void TrainMovementController::SetPosition(Ref<TrainRails> trainRails, float t) {
    constexpr float RideHeight = 0.05f;
    distanceTravelled = trainRails->Length() * t;
    currentRailSegment = trainRails;
    AvailableWayForward.Set(HasRailsForward());
    AvailableWayBack.Set(HasRailsBack());
    LimitAtDeadEnds();

    // Asks for the position anew instead of using `t`, as the limits may have moved the train.
    const auto [position, tangent, up] = currentRailSegment->MainSpline().Evaluate(CurrentT());
    GetTransform().SetPositionAndRotation(position + up * RideHeight,
                                          LookRotation(reverseSegment ? -tangent : tangent, up));
}

void TrainMovementController::LimitAtDeadEnds() {
    const float length = currentRailSegment->Length();
    const auto keepClear = [&](bool ofTheStart, float room) {
        distanceTravelled =
            ofTheStart ? Clamp(distanceTravelled, room, length) : Clamp(distanceTravelled, 0, length - room);
    };
    // Room is measured from the train's origin to its nose. With a size of 4 and a centre 0.5
    // ahead, a segment of length 20 lets it go up to 17.5. For a reversed train, ahead is the
    // segment's start.
    if (!AvailableWayForward.Get()) keepClear(reverseSegment, dimensions.z / 2 + centerOffset.z);
    if (!AvailableWayBack.Get()) keepClear(!reverseSegment, dimensionsWithCarts.z / 2 - centerOffset.z);
}

/// `sign` is 1 for ahead and -1 for behind; `length` is that of what must stay on the rails.
bool TrainMovementController::HasRailsTowards(float sign, float length) const {
    constexpr float Margin = 0.1f;
    const Transform& train = GetTransform();
    Vec3 middle = train.TransformPoint(centerOffset);
    // Brought to the height of the origin, so that a tall model doesn't add to the distance from
    // the rails.
    middle.y = train.Position().y;

    const Vec3 probe = middle + train.Forward() * length * sign;
    const Ref<TrainRails> beyond = railSegments ? TrainRails::ClosestPointInRails(*railSegments, probe).rails : nullptr;
    // Another segment nearest to the probe is enough. Otherwise the current one must have room
    // left: a length of 4 needs more than 2.1 from the middle to its end.
    if (beyond && beyond != currentRailSegment) return true;
    // The end at t = 1 lies ahead of a train that follows the segment, and behind a reversed one.
    const float endT = (sign > 0) != reverseSegment ? 1 : 0;
    return Distance(middle, currentRailSegment->MainSpline().EvaluatePosition(endT)) > length / 2 + Margin;
}

void TrainMovementController::AddAttachment(Ref<SceneObject> attachment) {
    attachments.push_back(attachment);
    UpdateBounds();
}

void TrainMovementController::RemoveAttachment(Ref<SceneObject> attachment) {
    const auto found = std::find(attachments.begin(), attachments.end(), attachment);
    // An unknown attachment is ignored.
    if (found != attachments.end()) attachments.erase(found);
    UpdateBounds();
}

void TrainMovementController::UpdateBounds() {
    // `true` also stores the train's own centre; attachments pass `false` so that they can't
    // overwrite it.
    dimensionsWithCarts = dimensions = ObjectDimensions(GetObject(), true);
    for (const Ref<SceneObject>& attachment : attachments) {
        if (!attachment) continue;
        // Lengths add up along z: a train of 4 with two carts of 3, each with a gap of 0.5, comes
        // to 11.
        dimensionsWithCarts += ObjectDimensions(*attachment, false);
        if (const auto cart = attachment->GetComponent<ICoupled>()) dimensionsWithCarts += cart->GetCartOffset();
    }
}

Vec3 TrainMovementController::ObjectDimensions(const SceneObject& go, bool calculateCenterOffset) {
    Bounds box;
    for (const Ref<Renderer>& model : ModelsOf(go)) box.Encapsulate(model->LocalBounds());
    if (calculateCenterOffset) centerOffset = box.Center();
    return box.Size();
}

// Measures one box around all the objects in world space, so the result depends on how they are
// turned. It stores nothing, needs every reference to be set, and gives zero if there are no
// models.
Vec3 TrainMovementController::RecalculateDimensions(std::span<const Ref<SceneObject>> objects) {
    Bounds box = Bounds::Empty();
    for (const Ref<SceneObject>& object : objects) {
        for (const Ref<Renderer>& model : ModelsOf(*object)) box.Encapsulate(model->WorldBounds());
    }
    return box.IsEmpty() ? Vec3() : box.Size();
}
