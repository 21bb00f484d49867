/*
 * Lets a finger drag the engine along the rails, and places the camera's focus point ahead of it
 * in the late frame. A drag position becomes a point in the world, then the nearest point on the
 * rails; the train is moved there and its speed is derived from that move. The movement controller
 * is held from the drag's beginning until EndDrag lets it continue. Setup has to come before
 * pointer events and late frames, since both use the camera, focus point and movement controller
 * stored there.
 */
#include "trains/controls/TrainCharacterInputController.h"

#include "core/utils/Utils.h"
#include "engine/input/EventSystem.h"
#include "engine/math/SmoothDamp.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "input/pointer/InputHandler.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/movement/TrainMovementController.h"
#include "world/interactions/RaiseEventObjectInteraction.h"

namespace {

using Self = TrainCharacterInputController;

/// Small fingers wobble: a tap may wander a twentieth of the screen's height before it is a drag.
void WidenDragThreshold() {
    constexpr float ShareOfHeight = 0.05f;
    // Decides only on screens less than about 100 pixels high; a height of 1080 gives 54.
    constexpr int FewestPixels = 5;
    if (const Ref<EventSystem> events = EventSystem::Current())
        events->SetDragThreshold(std::max(RoundToInt(Screen::Height() * ShareOfHeight), FewestPixels));
}

// Drops the height, so that a slope or the camera's tilt does not count when two headings are
// compared. The direction must not be vertical, or nothing is left to normalize.
Vec3 Flattened(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

}  // namespace

void TrainCharacterInputController::Describe(TypeBuilder<TrainCharacterInputController>& type) {
    type.Priority(FramePriority);
    type.Field("dragResponsivity", &Self::dragResponsivity);
    type.Field("profileFocusPointAngles", &Self::profileFocusPointAngles);
    type.Field("fromBehindFocusPointAngles", &Self::fromBehindFocusPointAngles);
    type.Field("focusOffset", &Self::focusOffset);
    type.Property("directDragMode", &Self::directDragMode);
}

void TrainCharacterInputController::SetupTrainCharacterController(Ref<DynamicCamera> camera,
                                                                  Ref<CameraFocusPoint> focusPoint,
                                                                  Ref<JourneyController> journey,
                                                                  Ref<RaiseEventObjectInteraction> ending,
                                                                  Ref<MultiTouchInputService> input) {
    dynamicCamera = camera;
    cameraFocusPoint = focusPoint;
    journeyController = journey;
    endingPoint = ending;
    inputService = input;
    // Has to follow the assignments, because it uses the camera, the focus point and the ending
    // just stored.
    Initialize();
}

void TrainCharacterInputController::Initialize() {
    if (!trainCharacter) trainCharacter = GetComponent<TrainCharacter>();
    trainMovementController = trainCharacter->GetTrainMovementController();
    dynamicCamera->TargetFocusPoint = cameraFocusPoint;
    dynamicCamera->TargetTransform = trainCharacter->CenterTransformRef();

    fwdProfileFocusPointRotation = FromEuler(profileFocusPointAngles);
    // Mirrors the profile view by turning the yaw round: the default (0, -10, 0) becomes (0, 10,
    // 0) for an engine that runs towards -x.
    backProfileFocusPointRotation = FromEuler(profileFocusPointAngles * Vec3(1, -1, 1));
    fromBehindFocusPointRotation = FromEuler(fromBehindFocusPointAngles);

    ListenToEngine();
    // The ending is optional; without one, no listener here reports that the journey's next part
    // was reached.
    if (endingPoint) endingPoint->EventHappened().AddListener({this, &Self::JourneyNextPartReached});
    WidenDragThreshold();
}

void TrainCharacterInputController::ListenToEngine() {
    InputHandler& engine = *trainCharacter->GetInputHandler();
    engine.OnPointerDownEvent().AddListener({this, &Self::HandleTrainPointerDown});
    engine.OnDragBeginEvent().AddListener({this, &Self::HandleTrainDragBegin});
    engine.OnDragEvent().AddListener({this, &Self::HandleTrainDrag});
    engine.OnDragEndEvent().AddListener({this, &Self::HandleTrainDragEnd});
    engine.OnPointerUpEvent().AddListener({this, &Self::HandleTrainPointerUp});
}

void TrainCharacterInputController::JourneyNextPartReached() { journeyController->JourneyNextPartReached(); }

void TrainCharacterInputController::TravelToPosition(Vec3 position) {
    const RailPoint place = NearestOnRails(position);
    trainMovementController->TravelTo(place.rails, place.t);
}

void TrainCharacterInputController::TravelToPositionExperimental(Vec3 position) {
    const RailPoint place = NearestOnRails(position);
    trainMovementController->TravelToExperimental(place.rails, place.t);
}

Vec2 TrainCharacterInputController::OnScreen(Vec3 point) const {
    return dynamicCamera->GetCamera().WorldToScreenPoint(point);
}

Vec3 TrainCharacterInputController::PointUnder(Vec2 screenPoint) const {
    // Uses the engine's distance as the depth of the screen point. The result need not lie on the
    // ground or the rails, so its users pass it through NearestOnRails.
    const float distance = Distance(dynamicCamera->GetTransform().Position(), GetTransform().Position());
    return dynamicCamera->GetCamera().ScreenPointToRay(screenPoint).GetPoint(distance);
}

RailPoint TrainCharacterInputController::NearestOnRails(Vec3 point) const {
    return TrainRails::ClosestPointInRails(*trainMovementController->RailSegments(), point);
}

void TrainCharacterInputController::HandleTrainPointerDown(PointerEvent& pointer) {
    trainMovementController->CurrentSpeed = 0;
    // Remembers where the engine was gripped: a finger at (520, 300) on an engine drawn at (500,
    // 290) gives (20, 10). Subtracting this later keeps the engine from jumping its middle under
    // the finger.
    dragOffsetScreenSpace = pointer.position - OnScreen(GetTransform().Position());
}

void TrainCharacterInputController::HandleTrainPointerUp(PointerEvent&) { dynamicCamera->Play(); }

void TrainCharacterInputController::HandleTrainDragBegin(PointerEvent& pointer) {
    directDragMode = true;
    trainMovementController->Hold();
    // Measured again, because the finger has wandered since the press before this counted as a
    // drag; with the old offset the first step would jump by that distance.
    dragOffsetScreenSpace = pointer.position - OnScreen(GetTransform().Position());
}

void TrainCharacterInputController::HandleTrainDrag(PointerEvent& pointer) {
    if (directDragMode) {
        PointerDirectDragUpdate(pointer.position);
    } else if (rubberBandPullMode) {
        RubberBandPullUpdate(pointer.position);
    }
}

void TrainCharacterInputController::HandleTrainDragEnd(PointerEvent& pointer) {
    // Applies the last finger position while the mode is still set; EndDrag clears it.
    if (directDragMode) PointerDirectDragUpdate(pointer.position);
    EndDrag();
}

void TrainCharacterInputController::ClearTrainDrag() {
    // Without a drag this does nothing, so a hold or an aimed direction set elsewhere is left
    // alone.
    if (directDragMode) EndDrag();
}

void TrainCharacterInputController::EndDrag() {
    directDragMode = rubberBandPullMode = false;
    trainMovementController->Continue();
    // A pull may have left the aim veered to one side for a fork.
    trainMovementController->SetAimedDirection(Axis::Forward);
    // SteerCamera may have stopped the camera during the drag, and nothing else in the drag would
    // start it again after the finger is gone.
    dynamicCamera->Play();
}

/// The speed follows the drag, so that the train rolls on when it is let go.
void TrainCharacterInputController::PointerDirectDragUpdate(Vec2 finger) {
    constexpr float SpeedSmoothingSeconds = 0.2f;
    const Vec3 before = GetTransform().Position();
    MoveOnto(NearestOnRails(PointUnder(finger - dragOffsetScreenSpace)));

    // Measured from where the engine really went, not from the finger. When MoveOnto refuses the
    // place, the move is zero and the speed settles towards 0.
    const Vec3 move = GetTransform().Position() - before;
    // A frame of no length would divide by zero.
    if (const float step = Time::DeltaTime(); step > 0) {
        // Signed by the heading: 0.2 units in 0.02 seconds is 10 along the engine's forward
        // direction and -10 against it.
        const float dragSpeed = Length(move) / step * Sign(Dot(move, GetTransform().Forward()));
        float& speed = trainMovementController->CurrentSpeed;
        speed = SmoothDamp(speed, dragSpeed, distanceTravelledChangeVelocity, SpeedSmoothingSeconds, step);
    }
    trainMovementController->Hold();
    SteerCamera(finger);
}

/// Only along its own segment, or onto one that is joined to it.
void TrainCharacterInputController::MoveOnto(const RailPoint& place) {
    TrainMovementController& train = *trainMovementController;
    const TrainRails &from = *train.CurrentRailSegment(), &to = *place.rails;
    const auto meet = [&](const BezierKnot& a, const BezierKnot& b) {
        // Segments count as joined when their end knots lie closer together than the tolerance; no
        // stored link between them is consulted.
        return Distance(a.position, b.position) < train.SegmentContinuityTolerance();
    };

    // The same segment, or one that continues it end to start, so t keeps growing in the same
    // direction of travel.
    if (&to == &from || meet(from.LastKnot(), to.FirstKnot()) || meet(from.FirstKnot(), to.LastKnot())) {
        train.SetPosition(place.rails, place.t);
    } else if (meet(from.FirstKnot(), to.FirstKnot()) || meet(from.LastKnot(), to.LastKnot())) {
        // Start meets start or end meets end, so the two segments run in opposite senses: a train
        // that leaves one at its last knot enters the other at its last knot and moves towards the
        // first. The flag is flipped before the position is set. If no ends meet, the train stays
        // where it is.
        train.SetReversed(!train.IsReversed());
        train.SetPosition(place.rails, place.t);
    }
}

/// The camera waits while the finger is near the middle of the screen, so that the engine stays under it.
void TrainCharacterInputController::SteerCamera(Vec2 finger) const {
    constexpr float StillZone = 0.15f;
    const Vec3 engine = GetTransform().Position();
    const Vec2 heading = Normalized(OnScreen(engine + GetTransform().Forward()) - OnScreen(engine));
    // Runs from -0.5 to 0.5 across the screen. For an engine heading right, a finger at 70 percent
    // of the width is 0.2 from the middle, which exceeds the still zone and lets the camera move.
    const Vec2 fromMiddle = finger / dynamicCamera->GetCamera().PixelSize() - 0.5f;
    if (std::abs(Dot(heading, fromMiddle)) > StillZone) {
        dynamicCamera->Play();
    } else {
        dynamicCamera->Stop();
    }
    // The limit applies only while the camera follows this focus point, so that a view aimed at
    // another one keeps its own speed.
    if (dynamicCamera->TargetFocusPoint == cameraFocusPoint)
        dynamicCamera->ClampSpeedThisFrame(trainMovementController->MaxSpeed());
}

void TrainCharacterInputController::OnLateFrame() {
    constexpr float EyeLevel = 2;
    // Must come first, as the offset below uses the look-ahead in focusOffset.z. Eye level follows
    // the engine's own up, so it tilts on a slope, while focusOffset.y is lifted along the
    // world's.
    UpdateLookAhead();
    const Transform& engine = GetTransform();
    const Vec3 offset = engine.Up() * EyeLevel + engine.Forward() * focusOffset.z + Axis::Up * focusOffset.y;
    cameraFocusPoint->GetTransform().SetPositionAndRotation(engine.Position() + offset, FramingRotation());
}

/// Part of the lead is kept after a run, and part comes and goes with the speed.
void TrainCharacterInputController::UpdateLookAhead() {
    constexpr float MostKept = 3, MostFromSpeed = 5;
    const float speed = trainMovementController->CurrentSpeed;
    float& lead = focusOffset.z;
    if (selfTravelMode) {
        lead = Clamp(lead, 0, MostKept);
        return;
    }
    // True when the engine has turned against the lead or is faster than it; then the kept part is
    // taken afresh from the speed.
    const bool isOutrun = speed * lead < 0 || std::abs(speed) > std::abs(lead);
    // At speed 8 the lead is 4 + 3 = 7. After a stop it is 0 + 3, and it stays there. Driving
    // backwards gives opposite signs and brings it to 0, and it is never negative.
    lead = Clamp(speed / 2, 0, MostFromSpeed) + Clamp(isOutrun ? speed : lead, 0, MostKept);
}

/// From the side while the engine runs across the view, and from behind as it turns away or towards us.
Quat TrainCharacterInputController::FramingRotation() const {
    const Vec3 forward = GetTransform().Forward();
    // The sides change over in a narrow band: a forward.x of 0 or less gives the back profile,
    // 0.125 is halfway, and 0.25 or more gives the forward one.
    const Quat profile = Slerp(backProfileFocusPointRotation, fwdProfileFocusPointRotation,
                               Clamp01(Utils::RemapValue(forward.x, -1, 1, -4, 4)));
    // The sine of the angle between the two headings on the ground: 1 when the engine runs
    // straight across the view, 0 when it runs along it, either way.
    const float across = std::abs(Cross(Flattened(forward), Flattened(dynamicCamera->GetTransform().Forward())).y);
    // Up to 0.5, which is within 30 degrees of the line of sight, the view is wholly from behind;
    // 0.75 is halfway, and only 1 is pure profile.
    return Slerp(profile, fromBehindFocusPointRotation, Clamp01(Utils::RemapValue(across, 0, 1, 2, 0)));
}
