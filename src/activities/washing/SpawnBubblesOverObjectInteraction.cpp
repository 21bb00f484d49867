/*
 * Moves a brush and washes what it passes over. The brush is in use either held, between Pressed
 * and Released, or tapped, while a routine flies it to the piglet and back. In both cases the
 * frame step looks behind the brush as the camera sees it, and a piglet found there is washed and
 * a bubble thrown. A press takes over from a running tap, but a tap is ignored while the brush is
 * held.
 */
#include "activities/washing/SpawnBubblesOverObjectInteraction.h"

#include "activities/piglets/PigManager.h"
#include "activities/piglets/WashingPig.h"
#include "activities/washing/Bubble.h"
#include "activities/washing/WashingManager.h"
#include "core/utils/ExtDebug.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "input/touch/InteractiveObject.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

constexpr Vec3 ScrubOffset{0.2f, 0.2f, -2};  ///< From the piglet, where a tapped brush scrubs.
constexpr float FlightSeconds = 0.5f, ScrubSeconds = 1.5f;
constexpr float SweepReach = 100;
constexpr float BubbleLift = 1;  ///< Towards the camera from the brush's head.

}  // namespace

void SpawnBubblesOverObjectInteraction::Describe(TypeBuilder<SpawnBubblesOverObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("washingManager", &SpawnBubblesOverObjectInteraction::washingManager);
    type.Field("spawnableObject", &SpawnBubblesOverObjectInteraction::spawnableObject);
    type.Field("spawnInterval", &SpawnBubblesOverObjectInteraction::spawnInterval);
    type.Field("trainLayerMask", &SpawnBubblesOverObjectInteraction::trainLayerMask);
    type.Field("animator", &SpawnBubblesOverObjectInteraction::animator);
    type.Field("isHeldBool", &SpawnBubblesOverObjectInteraction::isHeldBool);
    type.Field("isSignalingTrigger", &SpawnBubblesOverObjectInteraction::isSignalingTrigger);
    type.Field("isBrushingBool", &SpawnBubblesOverObjectInteraction::isBrushingBool);
    type.Field("brushHeadPoint", &SpawnBubblesOverObjectInteraction::brushHeadPoint);
    type.Field("targetBrushingObject", &SpawnBubblesOverObjectInteraction::targetBrushingObject);
    type.Field("brushDetectionOffset", &SpawnBubblesOverObjectInteraction::brushDetectionOffset);
    type.Field("brushDetectionSize", &SpawnBubblesOverObjectInteraction::brushDetectionSize);
    type.Field("brushPickUpSFX", &SpawnBubblesOverObjectInteraction::brushPickUpSFX);
    type.Field("brushDropSFX", &SpawnBubblesOverObjectInteraction::brushDropSFX);
    type.Property("pickedUp", &SpawnBubblesOverObjectInteraction::pickedUp);
    type.Property("tapped", &SpawnBubblesOverObjectInteraction::tapped);
    type.Property("currentSpawnIndex", &SpawnBubblesOverObjectInteraction::currentSpawnIndex);
    type.Property("Available", &SpawnBubblesOverObjectInteraction::Available);
    type.Operation("Tapped", &SpawnBubblesOverObjectInteraction::Tapped);
    type.Operation("Pressed", &SpawnBubblesOverObjectInteraction::Pressed);
    type.Operation("Released", &SpawnBubblesOverObjectInteraction::Released);
    type.Operation("TimeoutAnimation", &SpawnBubblesOverObjectInteraction::TimeoutAnimation);
}

void SpawnBubblesOverObjectInteraction::OnCreated() {
    mainCamera = Camera::Main();
    if (interactiveObject) {
        interactiveObject->Tapped().AddListener(Action<>{this, &SpawnBubblesOverObjectInteraction::Tapped});
        interactiveObject->Pressed().AddListener(Action<>{this, &SpawnBubblesOverObjectInteraction::Pressed});
        interactiveObject->Released().AddListener(Action<>{this, &SpawnBubblesOverObjectInteraction::Released});
    }
    ListenToOtherInteractions();
    brushBoxCollider = GetComponent<Collider>();
}

// Released puts the brush back at this world position.
void SpawnBubblesOverObjectInteraction::OnStarted() { originalPosition = GetTransform().Position(); }

// The animator is optional, so the flags go through this check.
void SpawnBubblesOverObjectInteraction::SetBool(const std::string& name, bool value) const {
    if (animator) animator->SetBool(name, value);
}

// Needs a piglet under the target object. Without one it returns before any state, sound or event
// changes, so the tap can simply be tried again.
void SpawnBubblesOverObjectInteraction::Tapped() {
    if (pickedUp || tapped || !targetBrushingObject) return;
    const Ref<PigManager> piglet = targetBrushingObject->GetComponentInChildren<PigManager>();
    if (!piglet) return;
    if (washingManager) washingManager->ResetTimeoutTimer();
    tapped = true;
    Audio::Get().PlayAt(brushPickUpSFX, GetTransform());
    started.Trigger();
    moveBrushRoutine = StartRoutine(MoveBrushRoutine(piglet->GetTransform()));
    Log::Info("{}Tapped", GetObject().Name());
}

// Takes 2.5 seconds: 0.5 out, 1.5 scrubbing, 0.5 back. The piglet's position is read once, at the
// start, so the flight doesn't follow a piglet that moves. The tapped flag stays set throughout,
// which keeps OnFrame sweeping and further taps out.
TimedRoutine SpawnBubblesOverObjectInteraction::MoveBrushRoutine(Ref<Transform> piglet) {
    moveBrushTween = Tweens::Move(GetTransform(), piglet->Position() + ScrubOffset, FlightSeconds);
    SetBool(isHeldBool, true);
    co_await Seconds(FlightSeconds);
    co_await Seconds(ScrubSeconds);
    // The way back aims at the parent's origin in local coordinates.
    moveBrushTween = Tweens::MoveLocal(GetTransform(), {}, FlightSeconds);
    co_await Seconds(FlightSeconds);
    StopAllStates();
    tapped = false;
}

void SpawnBubblesOverObjectInteraction::Pressed() {
    if (pickedUp) return;
    // Ends a tap's flight before the finger takes the brush. Left running, the routine would later
    // clear the held flag and send the brush home, and the tween would pull against the finger.
    moveBrushRoutine.Stop();
    moveBrushRoutine = nullptr;
    moveBrushTween.Kill();
    tapped = false;
    Audio::Get().PlayAt(brushPickUpSFX, GetTransform());
    pickedUp = true;
    started.Trigger();
    SetBool(isHeldBool, true);
    Log::Info("{}Pressed", GetObject().Name());
    currentSpawnIndex = 1;
}

void SpawnBubblesOverObjectInteraction::Released() {
    // A release without a pick-up must not move the brush or report a finish.
    if (!pickedUp) return;
    Log::Info("{}Released", GetObject().Name());
    pickedUp = false;
    tapped = false;
    Audio::Get().PlayAt(brushDropSFX, GetTransform());
    // The brush is home and its animation flags are cleared before the finish is announced, so
    // listeners find it at rest.
    GetTransform().SetPosition(originalPosition);
    StopAllStates();
    finished.Trigger();
}

void SpawnBubblesOverObjectInteraction::StopAllStates() {
    SetBool(isHeldBool, false);
    // Drops a wave that was asked for but hasn't played, so it doesn't start after the brush is
    // put away.
    if (animator) animator->ResetTrigger(isSignalingTrigger);
    SetBool(isBrushingBool, false);
}

void SpawnBubblesOverObjectInteraction::TimeoutAnimation() {
    Audio::Get().PlayAt(brushPickUpSFX, GetTransform());
    if (animator) animator->SetTrigger(isSignalingTrigger);
}

void SpawnBubblesOverObjectInteraction::OnFrame() {
    if (!pickedUp && !tapped) return;
    // Runs on each frame of use, even over no piglet, so the idle timeout keeps being pushed back.
    if (washingManager) washingManager->ResetTimeoutTimer();
    // With an interval of 3 the index goes from 1 to 2 to 3, and the third frame sweeps. The first
    // check also keeps an interval of 0 from being a divisor.
    if (spawnInterval > 1 && currentSpawnIndex % spawnInterval != 0) {
        ++currentSpawnIndex;
        return;
    }
    const Ref<WashingPig> piglet = Sweep();
    if (!piglet) {
        // The index is left as it is, so after a miss each following frame sweeps again until a
        // piglet is found.
        SetBool(isBrushingBool, false);
        return;
    }
    piglet->StartBeingWashed();
    SetBool(isBrushingBool, true);
    // Without a head point the piglet is still washed, only no bubble appears.
    if (brushHeadPoint) ThrowBubble(spawnableObject, brushHeadPoint->Position() - Vec3(0, 0, BubbleLift));
    currentSpawnIndex = 1;
}

// Finds nothing if the brush has no collider or there was no main camera at creation.
Ref<WashingPig> SpawnBubblesOverObjectInteraction::Sweep() const {
    if (!brushBoxCollider || !mainCamera) return nullptr;
    const Vec3 centre = brushBoxCollider->GetBounds().Center() + brushDetectionOffset;
    // Casting along the line of sight finds what the brush covers on screen, whatever its depth. A
    // camera at (0, 0, -10) and a brush at (3, 0, -6) give (0.6, 0, 0.8).
    const Vec3 direction = Normalized(GetTransform().Position() - mainCamera->GetTransform().Position());
    ExtDebug::DrawBoxCastBox(centre, brushDetectionSize, Quat(), direction, SweepReach, {0, 1, 0, 1});
    const auto hit = Physics::BoxCast({centre, direction}, brushDetectionSize, Quat(), SweepReach, trainLayerMask);
    if (!hit || !hit->collider) return nullptr;
    const Ref<WashingPig> piglet = hit->GetObject().GetComponentInChildren<WashingPig>();
    // A piglet that needs no washing, or isn't at the tub, counts as a miss.
    return piglet && piglet->NeedsWashing() && piglet->IsAtTub ? piglet : nullptr;
}

}  // namespace Cindergrove::Scripts::Interactions
