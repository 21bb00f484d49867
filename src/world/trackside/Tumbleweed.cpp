/*
 * Makes a weed trail the engine, hop when tapped and roll away once the engine has stood still.
 * TumbleweedInteraction ties it to the engine and switches following on; from then OnFrame picks
 * between following, counting down and rolling off. stopTime is refilled while the engine moves
 * and drains while it does not. isTapping delays the roll-off until a hop has landed, and isGone
 * makes the roll-off final.
 */
#include "world/trackside/Tumbleweed.h"

#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "world/voices/UtteranceInteractions.h"

namespace {

constexpr float StopSeconds = 2;
constexpr float SlowestFollowed = 0.1f;
constexpr float RollOffSeconds = 2;
constexpr float RollOffDistance = 20;
constexpr float JumpSeconds = 2;
constexpr float JumpHeight = 3;

}  // namespace

void Tumbleweed::Describe(TypeBuilder<Tumbleweed>& type) {
    type.Field("IsFollowing", &Tumbleweed::IsFollowing);
    type.Field("playUtteranceInteraction", &Tumbleweed::playUtteranceInteraction);
    type.Field("speed", &Tumbleweed::speed);
    type.Field("zOffset", &Tumbleweed::zOffset);
    type.Property("trainMovementController", &Tumbleweed::trainMovementController);
    type.Property("initialPosition", &Tumbleweed::initialPosition);
    type.Property("stopTime", &Tumbleweed::stopTime);
    type.Property("canTap", &Tumbleweed::canTap);
    type.Property("isTapping", &Tumbleweed::isTapping);
    type.Property("isGone", &Tumbleweed::isGone);
    type.Operation("HandleOnTap", &Tumbleweed::HandleOnTap);
}

void Tumbleweed::SetupTumbleweed(TrainCharacter& engine) {
    trainMovementController = engine.GetTrainMovementController();
    // Speaks once at set-up; HandleOnTap triggers the same utterance at each accepted tap.
    if (playUtteranceInteraction) playUtteranceInteraction->Trigger();
}

void Tumbleweed::OnFrame() {
    if (!IsFollowing || !trainMovementController) return;
    const Vec3 engine = trainMovementController->GetTransform().Position();
    // The weed waits at its starting place until the engine's x has reached it.
    if (engine.x < initialPosition.x || isGone) return;
    // Reversing gives a negative speed, so it counts as standing still.
    if (trainMovementController->CurrentSpeed > SlowestFollowed) {
        Follow(engine);
    } else {
        stopTime -= Time::DeltaTime();
        // The countdown goes on during a hop. If the engine stops and a tap comes one second
        // later, time is up at 2 seconds, but the weed leaves only after landing at about 3.
        if (stopTime <= 0 && !isTapping) RollOffScreen(engine);
    }
    KeepBesideTrack(engine);
}

void Tumbleweed::Follow(Vec3 engine) {
    Transform& transform = GetTransform();
    // Covers a share of the remaining way each frame: at speed 5 and 60 frames a second, about a
    // twelfth. The weed therefore eases towards its place instead of jumping there.
    transform.SetPosition(Slerp(transform.Position(), PlaceBeside(engine), Time::DeltaTime() * speed));
    transform.Rotate({0, 0, -speed});
    stopTime = StopSeconds;
    canTap = true;
}

void Tumbleweed::KeepBesideTrack(Vec3 engine) {
    Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    // Corrects the position after the frame's movement. x may not fall behind the start. z snaps
    // to its offset once it is level with the engine or lower: with the engine at 10 and an offset
    // of 5, 8 becomes 5 while 12 is left for Follow to bring down.
    if (position.x <= initialPosition.x) position.x = initialPosition.x;
    if (position.z <= engine.z) position.z = engine.z - zOffset;
    transform.SetPosition(position);
}

void Tumbleweed::RollOffScreen(Vec3 engine) {
    // Clearing canTap matters as much as ending the following, since a tap would kill the tweens
    // started below. isGone keeps a later TumbleweedInteraction from bringing the weed back.
    IsFollowing = canTap = false;
    isGone = true;
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    Tweens::Move(transform, {position.x, engine.y, position.z - RollOffDistance}, RollOffSeconds);
    // Once more round the x axis, the long way, so that it rolls as it goes.
    const Vec3 from = transform.EulerAngles();
    const Vec3 to{360, from.y, from.z};
    Tweens::Between(transform, from, to, RollOffSeconds,
                    [&transform](Vec3 angles) { transform.SetEulerAngles(angles); });
}

void Tumbleweed::HandleOnTap() {
    if (!canTap || !trainMovementController) return;
    isTapping = true;
    if (playUtteranceInteraction) playUtteranceInteraction->Trigger();
    Transform& transform = GetTransform();
    // Ends a hop still under way, so that two do not pull at the same transform.
    Tweens::Kill(transform);
    const Vec3 engine = trainMovementController->GetTransform().Position();
    // Aims at the place beside the engine at the moment of the tap; the target does not move with
    // the engine during the hop.
    Tweens::Jump(transform, PlaceBeside(engine), JumpHeight, 1, JumpSeconds).OnComplete({this, [this] {
                                                                                             isTapping = false;
                                                                                         }});
}

void TumbleweedInteraction::Describe(TypeBuilder<TumbleweedInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("tumbleweed", &TumbleweedInteraction::tumbleweed);
    type.Inject(&TumbleweedInteraction::journeyController);
}

void TumbleweedInteraction::Trigger() {
    // OnFrame needs both the movement controller set here and the flag below before it does
    // anything.
    tumbleweed->SetupTumbleweed(*journeyController->GetTrainCharacter());
    tumbleweed->IsFollowing = true;
}
