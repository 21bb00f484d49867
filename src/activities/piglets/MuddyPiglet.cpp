/*
 * Runs the piglet's time in the mud as a loop that picks a new activity every few seconds and is
 * interrupted by taps, drags and containers. The loop goes on while shouldChangeState holds; a
 * first tap, a drag or a container stops it, and landing in the mud or the end of the flee timer
 * starts it again. The animator's current state decides what a tap means. Steering, animation and
 * physics are reached through pigManager, and a walk to a given point is finished by OnFrame.
 */
#include "activities/piglets/MuddyPiglet.h"

#include "activities/piglets/MudManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "world/steering/AnimalSteeredObject.h"
#include "world/steering/SteeredAiAgent.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

using State = PigletAnimator::PigletState;

constexpr float RunAroundChance = 0.4f, ExcitedChance = 0.2f;
constexpr float TurnSeconds = 0.5f, DoubleTapSeconds = 0.05f, FleeSeconds = 10;
constexpr float LandingHeight = 1, LandingPause = 0.3f;
constexpr float FirstDecisionMin = 0.5f, FirstDecisionMax = 2;
constexpr Vec3 FacingCamera{0, 180, 0};

}  // namespace

void MuddyPiglet::Describe(TypeBuilder<MuddyPiglet>& type) {
    type.InjectOptional(&MuddyPiglet::mudManager);
    type.Inject(&MuddyPiglet::pigManager);
    type.Field("minTimeForEachState", &MuddyPiglet::minTimeForEachState);
    type.Field("maxTimeForEachState", &MuddyPiglet::maxTimeForEachState);
    type.Property("shouldChangeState", &MuddyPiglet::shouldChangeState);
    type.Property("reachingDestination", &MuddyPiglet::reachingDestination);
    type.Property("canCatchPig", &MuddyPiglet::canCatchPig);
    type.Property("IsAttached", &MuddyPiglet::IsAttached);
    type.Property("CurrentState", &MuddyPiglet::CurrentState);
    type.Property("PigManager", &MuddyPiglet::GetPigManager);
    type.Operation("InitPigInMud", &MuddyPiglet::InitPigInMud);
    type.Operation("RestartDecisionRoutine", &MuddyPiglet::RestartDecisionRoutine);
    type.Operation("StopDecisionRoutine", &MuddyPiglet::StopDecisionRoutine);
}

Ref<SteeredAiAgent> MuddyPiglet::AIAgentSteering() const { return SteeringAgent()->AiAgent(); }

void MuddyPiglet::InitPigInMud() {
    // Must be true before the delay ends, because StartDecisionRoutine does nothing while it is
    // false.
    shouldChangeState = true;
    // A loop left from before would make the piglet decide twice as often.
    StopDecisionRoutine();
    pigManager->IncreaseMuddiness();
    StartRoutine(StartDecisionAfter(Random::Range(FirstDecisionMin, FirstDecisionMax)));
}

TimedRoutine MuddyPiglet::StartDecisionAfter(float seconds) {
    co_await Seconds(seconds);
    StartDecisionRoutine();
}

// Does nothing unless decisions are allowed. Stopping the old loop first keeps a single one
// running, however often this is called.
void MuddyPiglet::StartDecisionRoutine() {
    if (!shouldChangeState) return;
    StopDecisionRoutine();
    stateDecisionRoutine = StartRoutine(StatesDecision());
}

void MuddyPiglet::StopDecisionRoutine() {
    stateDecisionRoutine.Stop();
    stateDecisionRoutine = nullptr;
}

void MuddyPiglet::RestartDecisionRoutine() {
    shouldChangeState = true;
    StartDecisionRoutine();
}

// Decides at once and then waits, by default 6 to 10 seconds. The flag is read again after each
// wait, so clearing it ends the loop even without a Stop.
TimedRoutine MuddyPiglet::StatesDecision() {
    while (shouldChangeState) {
        DecideNextState();
        co_await Seconds(Random::Range(minTimeForEachState, maxTimeForEachState));
    }
}

void MuddyPiglet::DecideNextState() {
    const Ref<PigletAnimator> animator = GetPigletAnimator();
    // A skipped turn does not end the loop: the piglet is asked again after the next wait. This
    // also covers a delayed start that fires in the middle of a drag.
    if (!animator || animator->IsInAir() || animator->CurrentState() == State::Dragging) return;
    // StopSteeringSystem leaves the agent disabled, so it has to be enabled before any activity
    // steers.
    SteeringAgent()->SetEnabled(true);
    AIAgentSteering()->Bounds = mudManager ? mudManager->AgentBoundsInsideMud() : AIAgentSteering()->Bounds;
    pigManager->StopStates();
    const float roll = Random::Value();
    // One roll is cut into bands: below 0.4 runs, from there to 0.6 gets excited, the rest plays.
    // A roll of 0.5 misses the first band, is under 0.4 + 0.2, and so gives Excited.
    if (roll < RunAroundChance) {
        RunAround();
    } else if (roll < RunAroundChance + ExcitedChance) {
        Excited();
    } else {
        PlayInMud();
    }
}

// Keeps the heading and drops pitch and roll, so angles of (20, 90, 5) become (0, 90, 0).
void MuddyPiglet::LevelRotation(Transform& transform) const {
    transform.SetEulerAngles({0, transform.EulerAngles().y, 0});
}

void MuddyPiglet::TurnToCamera() const {
    if (const Ref<Camera> camera = Camera::Main()) {
        Tweens::LookAt(Piglet(), camera->GetTransform().Position(), TurnSeconds);
    }
}

void MuddyPiglet::RunAround() {
    LevelRotation(Piglet());
    GetPigletAnimator()->Walk();
    SteeringAgent()->Wander(false);
}

void MuddyPiglet::Excited() {
    LevelRotation(Piglet());
    SteeringAgent()->StopStates();
    TurnToCamera();
    GetPigletAnimator()->Excited();
}

void MuddyPiglet::PlayInMud() {
    LevelRotation(Piglet());
    SteeringAgent()->StopStates();
    TurnToCamera();
    GetPigletAnimator()->PlayInMud();
    pigManager->IncreaseMuddiness();
}

void MuddyPiglet::RunFromTap() {
    LevelRotation(Piglet());
    SteeringAgent()->SetEnabled(true);
    GetPigletAnimator()->RunningFromTap();
    SteeringAgent()->Wander(true);
}

void MuddyPiglet::HandleOnTap() {
    // In the air or in the cart a tap is ignored. Otherwise the first tap sets the piglet running,
    // and one that finds it still running can catch it.
    if (GetPigletAnimator()->IsInAir() || CurrentState() == State::InCart) return;
    if (CurrentState() != State::RunningFromTap) {
        RunToNotGetCaught();
    } else if (canCatchPig) {
        Catch();
    }
}

void MuddyPiglet::RunToNotGetCaught() {
    // Catching stays shut for 0.05 seconds, so a second tap after 0.03 seconds is ignored and one
    // after 0.1 seconds catches.
    canCatchPig = false;
    StartRoutine(AllowCatchAfter(DoubleTapSeconds));
    LevelRotation(Piglet());
    // Clearing the flag also disarms a start still waiting in StartDecisionAfter, which
    // StopDecisionRoutine cannot reach.
    shouldChangeState = false;
    StopDecisionRoutine();
    pigManager->StopStates();
    // Has to follow StopStates, which would otherwise clear the walking animation and the
    // wandering begun here.
    RunFromTap();
    restartRegularBehaviorRoutine.Stop();
    restartRegularBehaviorRoutine = StartRoutine(RestartRegularBehavior());
}

TimedRoutine MuddyPiglet::AllowCatchAfter(float seconds) {
    co_await Seconds(seconds);
    canCatchPig = true;
}

TimedRoutine MuddyPiglet::RestartRegularBehavior() {
    co_await Seconds(FleeSeconds);
    restartRegularBehaviorRoutine = nullptr;
    // Decisions may have been allowed again during the flight, or the piglet may sit in a
    // container; in both cases there is nothing to resume.
    if (shouldChangeState || IsAttached()) co_return;
    shouldChangeState = true;
    StartDecisionRoutine();
}

void MuddyPiglet::Catch() {
    restartRegularBehaviorRoutine.Stop();
    restartRegularBehaviorRoutine = nullptr;
    pigManager->StopSteeringSystem();
    GetPigletAnimator()->StopAllStates();
    pigManager->SetPigLocalRotation(FacingCamera.x, FacingCamera.y, FacingCamera.z);
    // Sets the state that makes HandleOnTap ignore further taps during the flight to the
    // container.
    GetPigletAnimator()->InCart();
    canCatchPig = false;
    pigManager->BaseTapped();
}

void MuddyPiglet::HandleOnDragStarted() {
    // Detached first, since an attached piglet does not count as being in the air at any height.
    SetAttached(false);
    pigManager->StopStates();
    pigManager->StopSteeringSystem();
    StopDecisionRoutine();
    GetPigletAnimator()->SetDragging(true);
    pigManager->SetPigLocalRotation(FacingCamera.x, FacingCamera.y, FacingCamera.z);
}

void MuddyPiglet::HandleOnDragFinished(Ref<IContainer> owningContainer) {
    // Clears the animator's flag alone. CurrentState stays Dragging until landing or a container
    // replaces it.
    GetPigletAnimator()->SetDragging(false);
    if (owningContainer) return;
    // A landing wait from an earlier drop is cancelled, so that one drop leads to one landing.
    waitForPigToLandRoutine.Stop();
    waitForPigToLandRoutine = nullptr;
    SetAttached(false);
    StopEverything();
    if (!GetPigletAnimator()->IsInAir()) {
        PigLandedAfterBeingInAir();
    } else {
        waitForPigToLandRoutine = StartRoutine(WaitForPigToLand([this] {
            waitForPigToLandRoutine = nullptr;
            PigLandedAfterBeingInAir();
        }));
    }
}

// Measures height against the steering agent's ground: with GroundY at 2, a piglet at 2.8 is
// within 1 and counts as down. The callback follows after a further 0.3 seconds.
TimedRoutine MuddyPiglet::WaitForPigToLand(std::function<void()> callback) {
    while (std::abs(Piglet().Position().y - AIAgentSteering()->GroundY) > LandingHeight) co_await NextFrame();
    co_await Seconds(LandingPause);
    callback();
}

void MuddyPiglet::PigLandedAfterBeingInAir() {
    // Down on the ground it is no longer being dragged, so that its next decision is not skipped.
    if (CurrentState() == State::Dragging) GetPigletAnimator()->SetIdle();
    // From here its steering moves it, and physics would only push it about.
    pigManager->SetRigidBodyTo(true);
    SteeringAgent()->SetEnabled(true);
    if (!mudManager) return;
    const Vec3 place = Piglet().Position();
    if (mudManager->IsInsideMudBounds(place)) {
        AIAgentSteering()->Bounds = mudManager->AgentBoundsInsideMud();
        shouldChangeState = true;
        StartDecisionRoutine();
    } else if (mudManager->IsOutsideMudBounds(place)) {
        mudManager->MakePigGoToInsideMudPoint(pigManager, false);
    }
}

void MuddyPiglet::HandleOnAddedToContainer() {
    // Attached comes first, so that a cart standing high is not taken for being in the air and a
    // flee timer running out finds nothing to resume.
    SetAttached(true);
    pigManager->SetMaxMuddinessInstant();
    shouldChangeState = false;
    StopEverything();
    pigManager->SetPigLocalRotation(FacingCamera.x, FacingCamera.y, FacingCamera.z);
    // However it got there, by a tap or by a drag, it now sits in the cart.
    GetPigletAnimator()->InCart();
    if (mudManager) mudManager->AddedPigToContainer(this);
}

// Stores what to do on arrival and sets off. OnFrame reports the arrival only while the state is
// still GoingIntoPlace, so a tap or a drag on the way drops it.
void MuddyPiglet::GoToMudPoint(Ref<Transform> mudPoint, std::function<void()> onComplete) {
    reachingDestination = false;
    doWhenReachingDestination = std::move(onComplete);
    LevelRotation(GetTransform());
    GetPigletAnimator()->GoIntoPlace();
    SteeringAgent()->SetEnabled(true);
    SteeringAgent()->Seek(mudPoint, true);
}

void MuddyPiglet::OnFrame() {
    const Ref<SteeredAiAgent> agent = AIAgentSteering();
    if (CurrentState() != State::GoingIntoPlace || reachingDestination || !agent->SeekTarget) return;
    if (Distance(GetTransform().Position(), agent->SeekTarget->Position()) > agent->stoppingDistance) return;
    reachingDestination = true;
    agent->SeekTarget = nullptr;
    // Everything is stopped before the callback runs; afterwards it would also halt whatever the
    // callback had started.
    StopEverything();
    if (doWhenReachingDestination) doWhenReachingDestination();
}

// Halts steering, animation and the decision loop. It leaves shouldChangeState, the landing wait
// and the flee timer alone, so callers deal with those themselves.
void MuddyPiglet::StopEverything() {
    pigManager->StopStates();
    StopDecisionRoutine();
    pigManager->StopSteeringSystem();
    GetPigletAnimator()->SetIsInAir(false);
}

// StartDecisionAfter and AllowCatchAfter are started without a stored handle, so stopping the
// three handles one by one would miss them.
void MuddyPiglet::DisableAllRoutines() {
    StopAllRoutines();
    stateDecisionRoutine = waitForPigToLandRoutine = restartRegularBehaviorRoutine = nullptr;
}

void MuddyPiglet::OnDeactivated() {
    StopEverything();
    DisableAllRoutines();
}

void MuddyPiglet::OnDestroyed() { DisableAllRoutines(); }

}  // namespace Cindergrove::Scripts::Interactions
