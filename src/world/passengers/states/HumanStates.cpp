/*
 * Gives the passenger's states their behaviour on entry and, where needed, on exit. The timed ones
 * read their duration from the animation table, fire the trigger and may play a sound; the base
 * class then counts the time down and hands over. Idle has no duration, and sets its flags and
 * listens for attachment instead. Turning to an object keeps its own clock and ends in IdleState.
 */
#include "world/passengers/states/HumanStates.h"

#include "core/utils/Utils.h"
#include "world/passengers/Human.h"

namespace CGV::Human::States {
namespace {

using Line = HumanAudioController::HumanAudioListIndex;

void Say(const Human& human, Line line) { human.GetHumanAudioController()->PlayHumanAudioInstant(line); }

}  // namespace

void IdleState::HandleEnter() {
    animator->SetIsIdle(true);
    // The attach point is asked only when the passenger is attached.
    animator->SetIsSitting(human->IsAttached() && human->GetAttachPoint()->ShouldTriggerSit());
    human->OnAttached.AddListener({this, &IdleState::HandleAttached});
}

void IdleState::HandleExit() {
    animator->SetIsIdle(false);
    // Pairs with the listener added on entry; without this, a state that is over would still react
    // to an attachment.
    human->OnAttached.RemoveListener({this, &IdleState::HandleAttached});
}

void WavingState::HandleEnter() {
    // The length comes from the Wave entry, whichever of the two waves the animator then picks.
    LastAsLongAs(AnimationId::WaveTrigger, BodyLayer);
    animator->Wave();
}

void WaveAttractState::HandleEnter() {
    // Uses the same id that is fired next, on the layer where its table entry is listed. A wrong
    // layer would find no entry, and the state would end at its first update.
    LastAsLongAs(AnimationId::WaveAttractTrigger, GestureLayer);
    animator->WaveAttract();
    Say(*human, Line::HelloWave);
}

void WaveFarewellState::HandleEnter() {
    LastAsLongAs(AnimationId::WaveFarewellTrigger, GestureLayer);
    animator->WaveFarewell();
    Say(*human, Line::Goodbye);
}

void CheeringState::HandleEnter() {
    LastAsLongAs(AnimationId::CheerTrigger, GestureLayer);
    animator->Cheer();
    // The duration and the trigger are already set by now, so the early returns leave out only the
    // sound.
    if (!human) return Log::Info("HUMAN IS NULL IN CHEERING STATE WHAT DO");
    if (!human->GetHumanAudioController())
        return Log::Info("GetHumanAudioController IS NULL IN CHEERING STATE WHAT DO");
    Say(*human, Line::Cheer);
}

void CompressionState::HandleEnter() {
    LastAsLongAs(AnimationId::CompressionTrigger, BodyLayer);
    // This and the other body-layer reactions below clear the idle flag before they fire their
    // trigger.
    animator->SetIsIdle(false);
    animator->Compression();
    Log::Info("Human entering compression state");
    Say(*human, Line::BreakingReaction);
}

void FreakOutState::HandleEnter() {
    LastAsLongAs(AnimationId::FreakOutTrigger, BodyLayer);
    animator->SetIsIdle(false);
    animator->FreakOut();
    Say(*human, Line::Scream);
}

void JerkBackState::HandleEnter() {
    LastAsLongAs(AnimationId::JerkBackTrigger, BodyLayer);
    animator->SetIsIdle(false);
    animator->JerkBack();
}

void JerkForwardState::HandleEnter() {
    LastAsLongAs(AnimationId::JerkForwardTrigger, BodyLayer);
    animator->SetIsIdle(false);
    animator->JerkForward();
}

// The base class gets no next state, because HandleUpdate is overridden here and Complete names
// the successor itself.
TurnToObjectState::TurnToObjectState(Ref<Transform> targetObject, Action<> doOnComplete)
    : AbstractPlayThroughState(nullptr), targetObject(targetObject), doOnComplete(std::move(doOnComplete)) {}

void TurnToObjectState::HandleEnter() {
    constexpr float NearEnoughDegrees = 30;
    duration = 2;
    const Transform& body = human->GetTransform();
    // Both directions are flattened, so a target higher or lower neither adds to the angle nor
    // tilts the passenger.
    const Vec3 facing = Utils::With(body.Forward(), {.y = 0});
    const Vec3 toTarget = Utils::With(targetObject->Position() - body.Position(), {.y = 0});
    // Already facing it closely enough, the state ends without turning. The rotations stay unset,
    // but no HandleUpdate follows to read them.
    if (Angle(facing, toTarget) < NearEnoughDegrees) return Complete();
    startRotation = body.Rotation();
    targetRotation = LookRotation(toTarget);
}

void TurnToObjectState::HandleUpdate(float deltaTime) {
    // Negative during the pause, so nothing turns yet; afterwards it grows from 0 to 1 over
    // turnDuration. With a pause of 0.5 and a turn of 1, a time of 0.75 gives 0.25.
    const float turned = (currentTime - pauseDuration) / turnDuration;
    if (turned > 0 && turned < 1) human->GetTransform().SetRotation(Slerp(startRotation, targetRotation, turned));
    currentTime += deltaTime;
    if (duration <= currentTime) Complete();
}

void TurnToObjectState::Complete() {
    didComplete = true;
    ExitWith(std::make_shared<IdleState>());
}

void TurnToObjectState::HandleExit() {
    // A passenger picked up before the turn completes leaves with the flag still false, and the
    // callback does not run. It runs on exit, not in Complete, so at most once for each exit.
    if (didComplete) doOnComplete();
}

}  // namespace CGV::Human::States
