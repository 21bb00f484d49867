/*
 * Flies a creature between its home and a landing point on the engine, driven by a small state
 * machine. Trigger or FlyToTrain picks the target, OnFrame moves the body towards it, and Settle
 * attaches the body on arrival and returns the state to Idle. Idle therefore covers both home and
 * perch, which IsPerched tells apart by the parent transform. A tap on the perch hands the
 * movement to a spline for one loop, during which OnFrame keeps out of the way.
 */
#include "world/wildlife/FlyingInteractable.h"

#include "core/utils/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/paths/SplineAnimate.h"
#include "input/interactions/TriggerZones.h"
#include "input/touch/InteractiveObject.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "world/wildlife/InteractableLandPoint.h"

namespace Cindergrove::Scripts::Interactions {

namespace {
/// True while it is on the wing, for the wings' animation.
constexpr AnimatorId IsFlying = "isFlying";
}  // namespace

void FlyingInteractable::Describe(TypeBuilder<FlyingInteractable>& type) {
    using Self = FlyingInteractable;
    type.Base<InteractionBase>();
    type.Inject(&Self::journeyController);
    type.Field("onAirTransform", &Self::onAirTransform);
    type.Field("flyToTrainSpeed", &Self::flyToTrainSpeed);
    type.Field("shouldFlyAwayAfterSeconds", &Self::shouldFlyAwayAfterSeconds);
    type.Field("timeToFly", &Self::timeToFly);
    type.Field("size", &Self::size);
    type.Field("animator", &Self::animator);
    type.Field("splineAnimate", &Self::splineAnimate);
    type.Property("currentState", &Self::currentState);
    type.Property("landingPoint", &Self::landingPoint);
    type.Property("hasSetted", &Self::hasSetted);
    type.Property("flyToTransform", &Self::flyToTransform);
    type.Operation("OnTap", &Self::OnTap);
    type.Operation("FlyToTrain", &Self::FlyToTrain);
    type.Operation("FlyBackToInitialPos", &Self::FlyBackToInitialPos);
}

void FlyingInteractable::OnCreated() {
    if (interactiveObject) interactiveObject->Tapped().AddListener({this, &FlyingInteractable::OnTap});
    if (colliderTriggerObject)
        colliderTriggerObject->ColliderEntered().AddListener({this, &FlyingInteractable::Trigger});
}

void FlyingInteractable::OnStarted() {
    currentState = FlyingState::Idle;
    hasSetted = false;
}

void FlyingInteractable::Trigger() {
    // The flag is not cleared after the flight home, so entering the trigger again does not start
    // a second visit.
    if (!hasSetted) FlyToTrain();
}

void FlyingInteractable::FlyToTrain() {
    if (currentState != FlyingState::Idle) return;
    // Set before the search for a landing point, so a visit that finds none also counts.
    hasSetted = true;
    const Ref<TrainCharacter> engine = journeyController ? journeyController->GetTrainCharacter() : nullptr;
    landingPoint = engine ? engine->GetInteractableLandingPoint(size) : nullptr;
    if (!landingPoint) return;  // The engine is full: it stays at home.
    // Keeps the transform and not its position: OnFrame reads it anew each frame and so follows a
    // moving engine.
    flyToTransform = landingPoint->GetTransform();
    currentState = FlyingState::TowardsTrain;
    if (animator) animator->SetBool(IsFlying, true);
    // The time runs from take-off. With 10 seconds and a flight of 3, about 7 are left on the
    // engine.
    if (shouldFlyAwayAfterSeconds) StartRoutine(Utils::DoAfter(timeToFly, [this] { FlyBackToInitialPos(); }));
}

void FlyingInteractable::FlyBackToInitialPos() {
    // A loop still running would later set the state to Idle and end the flight home halfway.
    loop.Stop();
    if (splineAnimate) splineAnimate->Pause();
    currentState = FlyingState::BackToInitialPos;
    flyToTransform = onAirTransform;
    // Detached from the perch, so that the engine no longer carries it along.
    GetTransform().SetParent(nullptr);
    if (animator) animator->SetBool(IsFlying, true);
}

void FlyingInteractable::OnFrame() {
    if (currentState != FlyingState::TowardsTrain && currentState != FlyingState::BackToInitialPos) return;
    if (!flyToTransform) return;
    Transform& body = GetTransform();
    const Vec3 target = flyToTransform->Position(), offset = target - body.Position();
    const float step = flyToTrainSpeed * Time::DeltaTime();
    // At speed 4 and a frame of 0.02 seconds the step is 0.08. A target 0.05 away is taken
    // exactly, which prevents overshooting and keeps a zero offset from being normalised.
    body.SetPosition(Length(offset) <= step ? target : body.Position() + Normalized(offset) * step);
    if (Distance(body.Position(), target) < Arrived) Settle();
}

void FlyingInteractable::Settle() {
    // From here on the body moves with its target. The new parent is also what IsPerched looks
    // for, and the rotation cleared next is relative to it.
    GetTransform().SetParent(flyToTransform);
    GetTransform().SetLocalRotation({});
    currentState = FlyingState::Idle;
    if (animator) animator->SetBool(IsFlying, false);
}

bool FlyingInteractable::IsPerched() const {
    return landingPoint && currentState == FlyingState::Idle &&
           GetTransform().Parent().Get() == &landingPoint->GetTransform();
}

void FlyingInteractable::OnTap() {
    // Turns down taps at home, in flight and during a loop, and guarantees that FlyLoop has a
    // landing point to take the spline from.
    if (!IsPerched()) return;
    loop = StartRoutine(FlyLoop());
}

TimedRoutine FlyingInteractable::FlyLoop() {
    if (!splineAnimate) co_return;
    splineAnimate->SetContainer(landingPoint->GetSplineContainer());
    // Keeps OnFrame from moving the body while the spline does, and further taps from starting a
    // second loop.
    currentState = FlyingState::Loop;
    if (animator) animator->SetBool(IsFlying, true);
    splineAnimate->SetLoopMode(SplineAnimate::LoopMode::Once);
    splineAnimate->Restart(true);
    // Waits for one full pass, which is all that the Once mode plays.
    co_await Seconds(splineAnimate->Duration());
    currentState = FlyingState::Idle;
    splineAnimate->Pause();
    // Back on its perch, which the loop began and ended beside.
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalRotation({});
    if (animator) animator->SetBool(IsFlying, false);
}

}  // namespace Cindergrove::Scripts::Interactions
