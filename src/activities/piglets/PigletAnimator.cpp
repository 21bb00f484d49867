/*
 * Turns named piglet states into animator parameters and remembers the latest one in currentState,
 * which other classes read to decide what a tap or a landing means. State changes go through
 * Enter, which clears the looping flags, raises at most one and records the state; one-shot states
 * then fire a trigger. Being in the air and being dragged have flags of their own, kept outside
 * that set. The parameter names are fields, so they must match those of the animator in use.
 */
#include "activities/piglets/PigletAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace {

constexpr float InAirHeight = 1;  ///< Above the ground it started on.
constexpr int WashingVariants = 3, MudVariants = 6, ExcitedVariants = 4;

}  // namespace

void PigletAnimator::Describe(TypeBuilder<PigletAnimator>& type) {
    type.Field("animator", &PigletAnimator::animator);
    type.Field("isWalkingBool", &PigletAnimator::isWalkingBool);
    type.Field("isWaitingBool", &PigletAnimator::isWaitingBool);
    type.Field("isWashingBool", &PigletAnimator::isWashingBool);
    type.Field("isInAirBool", &PigletAnimator::isInAirBool);
    type.Field("isDraggingBool", &PigletAnimator::isDraggingBool);
    type.Field("isPlayingInMudBool", &PigletAnimator::isPlayingInMudBool);
    type.Field("isRollingBool", &PigletAnimator::isRollingBool);
    type.Field("isExcitedBool", &PigletAnimator::isExcitedBool);
    type.Field("jumpTrigger", &PigletAnimator::jumpTrigger);
    type.Field("sadTrigger", &PigletAnimator::sadTrigger);
    type.Field("jumpOnceTrigger", &PigletAnimator::jumpOnceTrigger);
    type.Field("timeoutTrigger", &PigletAnimator::timeoutTrigger);
    type.Field("excitedRandomKey", &PigletAnimator::excitedRandomKey);
    type.Field("washingRandomKey", &PigletAnimator::washingRandomKey);
    type.Field("playingInMudRandomKey", &PigletAnimator::playingInMudRandomKey);
    type.Property("groundY", &PigletAnimator::groundY);
    type.Property("currentState", &PigletAnimator::currentState);
    type.Property("IsAttached", &PigletAnimator::IsAttached, &PigletAnimator::SetAttached);
    type.Property("IsInAir", &PigletAnimator::IsInAir);
    type.Operation("RequestState", &PigletAnimator::RequestState);
    type.Operation("SetIdle", &PigletAnimator::SetIdle);
    type.Operation("InCart", &PigletAnimator::InCart);
    type.Operation("TimeoutPig", &PigletAnimator::TimeoutPig);
    type.Operation("SetInAir", &PigletAnimator::SetInAir);
}

// Taken once at the start, so heights are later judged against the ground where the piglet began.
void PigletAnimator::OnStarted() { groundY = GetTransform().Position().y; }

// Refreshes the flag every frame, so a value set through SetIsInAir from outside lasts only until
// the next one.
void PigletAnimator::OnFrame() { SetIsInAir(IsInAir()); }

// With groundY at 0.5, a piglet at 1.6 is in the air and one at 1.4 is not. An attached piglet is
// left out, since its container may hold it high up.
bool PigletAnimator::IsInAir() const { return GetTransform().Position().y > groundY + InAirHeight && !isAttached; }

// Clears the six looping flags. The dragging and in-air flags stay, and so does currentState,
// which keeps naming the last state entered until another replaces it.
void PigletAnimator::StopAllStates() {
    for (const std::string* name :
         {&isRollingBool, &isPlayingInMudBool, &isWashingBool, &isWaitingBool, &isWalkingBool, &isExcitedBool}) {
        animator->SetBool(*name, false);
    }
}

// Clearing before setting keeps two looping flags from being true together. States without a flag
// pass an empty name and simply leave the six off.
void PigletAnimator::Enter(PigletState state, const std::string& boolName) {
    StopAllStates();
    if (!boolName.empty()) animator->SetBool(boolName, true);
    currentState = state;
}

void PigletAnimator::SetRandom(const std::string& name, int variants) {
    animator->SetInteger(name, Random::Range(0, variants));
}

// Five states share the walking flag: Running, Seeking, Fleeing, GoingIntoPlace and
// RunningFromTap. They look alike to the animator, and only currentState tells them apart.
void PigletAnimator::Walk() { Enter(PigletState::Running, isWalkingBool); }
void PigletAnimator::Wait() { Enter(PigletState::Waiting, isWaitingBool); }
void PigletAnimator::Roll() { Enter(PigletState::Rolling, isRollingBool); }
void PigletAnimator::Seek() { Enter(PigletState::Seeking, isWalkingBool); }
void PigletAnimator::Flee() { Enter(PigletState::Fleeing, isWalkingBool); }
void PigletAnimator::GoIntoPlace() { Enter(PigletState::GoingIntoPlace, isWalkingBool); }
void PigletAnimator::RunningFromTap() { Enter(PigletState::RunningFromTap, isWalkingBool); }
void PigletAnimator::SetIdle() { Enter(PigletState::Idle); }
void PigletAnimator::InCart() { Enter(PigletState::InCart); }

void PigletAnimator::Wash() {
    // The variant is chosen before the flag goes up, so the animator already has the new number
    // when it reacts. PlayInMud and Excited keep the same order.
    SetRandom(washingRandomKey, WashingVariants);
    Enter(PigletState::Washing, isWashingBool);
}

void PigletAnimator::PlayInMud() {
    SetRandom(playingInMudRandomKey, MudVariants);
    Enter(PigletState::PlayingInMud, isPlayingInMudBool);
}

void PigletAnimator::Excited() {
    SetRandom(excitedRandomKey, ExcitedVariants);
    Enter(PigletState::Excited, isExcitedBool);
}

void PigletAnimator::Jump() {
    Enter(PigletState::Jumping);
    // Fired after Enter, so the looping flags are already off when the jump is asked for.
    animator->SetTrigger(jumpTrigger);
}

void PigletAnimator::JumpOnce() {
    Enter(PigletState::JumpOnce);
    animator->SetTrigger(jumpOnceTrigger);
}

void PigletAnimator::Sad() {
    Enter(PigletState::Sad);
    animator->SetTrigger(sadTrigger);
}

// Beginning a drag enters the state; ending it lowers the flag but leaves currentState at
// Dragging, so the caller has to choose what follows.
void PigletAnimator::SetDragging(bool value) {
    if (value) Enter(PigletState::Dragging);
    animator->SetBool(isDraggingBool, value);
}

// Fires the trigger without touching the flags or currentState.
void PigletAnimator::TimeoutPig() { animator->SetTrigger(timeoutTrigger); }

void PigletAnimator::SetIsInAir(bool value) { animator->SetBool(isInAirBool, value); }

void PigletAnimator::RequestState(PigletState state) {
    using enum PigletState;
    switch (state) {
        case Idle: return SetIdle();
        case Running: return Walk();
        case Waiting: return Wait();
        case Washing: return Wash();
        case Jumping: return Jump();
        // Written with this-> because using enum brings in an enumerator of the same name, which
        // hides the method. The other cases written this way need it for the same reason.
        case JumpOnce: return this->JumpOnce();
        case Dragging: return;  // Only a drag begins it.
        case PlayingInMud: return PlayInMud();
        case Rolling: return Roll();
        case Excited: return this->Excited();
        case Sad: return this->Sad();
        case GoingIntoPlace: return GoIntoPlace();
        case Seeking: return Seek();
        case RunningFromTap: return this->RunningFromTap();
        case Fleeing: return Flee();
        case InCart: return this->InCart();
    }
}
