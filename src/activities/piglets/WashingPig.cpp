/*
 * Drives a piglet through the wash: it walks to its place in the line, reacts to taps and drags,
 * jumps into the tub and loses mud while the brush works. OnFrame carries both ongoing jobs,
 * counting down the scrubbing and noticing arrival at a destination. CurrentState says where in
 * the wash the piglet is, while the animator's state says what it is showing, and many steps test
 * one or the other before they act. Muddiness, steering and the animator are all reached through
 * the injected pig manager.
 */
#include "activities/piglets/WashingPig.h"

#include "activities/piglets/WashingSpot.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "world/steering/AnimalSteeredObject.h"
#include "world/steering/SteeredAiAgent.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

using PigState = PigletAnimator::PigletState;

// Scrubbing ends at this muddiness, yet NeedsWashing asks for anything above zero. A finished
// piglet can therefore still report that it needs washing, and washingFinished is what turns the
// brush away.
constexpr float CleanEnough = 0.2f;
constexpr float ExcitedSeconds = 5;
constexpr float LandingHeight = 1, LandingPause = 0.3f;
constexpr float LineStoppingDistance = 0.2f, LineAvoidDistance = 4, LineAvoidBuffer = 1.5f;
constexpr float ArrivalTurnSeconds = 0.3f, TubTurnSeconds = 0.2f, TubJumpSeconds = 1, TubSettleSeconds = 1;
constexpr float TubReleasePause = 0.1f;
constexpr Vec3 FacingCamera{0, 180, 0};

}  // namespace

void WashingPig::Describe(TypeBuilder<WashingPig>& type) {
    type.Inject(&WashingPig::pigManager);
    type.Field("sudEmitter", &WashingPig::sudEmitter);
    type.Field("sparkleEmitter", &WashingPig::sparkleEmitter);
    type.Field("waterSplashEmitter", &WashingPig::waterSplashEmitter);
    type.Field("heartsEmitter", &WashingPig::heartsEmitter);
    type.Field("slowDisappearing", &WashingPig::slowDisappearing);
    type.Field("mediumDisappearing", &WashingPig::mediumDisappearing);
    type.Field("fastDisappearing", &WashingPig::fastDisappearing);
    type.Field("defaultEmissionRate", &WashingPig::defaultEmissionRate);
    type.Field("beingWashedSFX", &WashingPig::beingWashedSFX);
    type.Field("activelyBeingWashedMaxTime", &WashingPig::activelyBeingWashedMaxTime);
    type.Field("timePerMudUpdate", &WashingPig::timePerMudUpdate);
    type.Property("CurrentWashingSpot", &WashingPig::CurrentWashingSpot);
    type.Property("CurrentState", &WashingPig::CurrentState);
    type.Property("IsAtTub", &WashingPig::IsAtTub);
    type.Property("NeedsWashing", &WashingPig::NeedsWashing);
    type.Property("activelyBeingWashed", &WashingPig::activelyBeingWashed);
    type.Property("activelyBeingWashedTimer", &WashingPig::activelyBeingWashedTimer);
    type.Property("PigManager", &WashingPig::GetPigManager);
    type.Operation("StartBeingWashed", &WashingPig::StartBeingWashed);
    type.Operation("MakePigGoToLineSpot", &WashingPig::MakePigGoToLineSpot);
    type.Operation("StopSudEmitters", &WashingPig::StopSudEmitters);
    type.Operation("InstantClearSuds", &WashingPig::InstantClearSuds);
    type.Operation("ClearSuds", &WashingPig::ClearSuds);
    type.Operation("FastClearSuds", &WashingPig::FastClearSuds);
    type.Operation("Sparkle", &WashingPig::Sparkle);
    type.Operation("DoWaterSplash", &WashingPig::DoWaterSplash);
    type.Operation("DoWaterSplashAmount", &WashingPig::DoWaterSplashAmount);
}

Ref<SteeredAiAgent> WashingPig::AIAgentSteering() const { return pigManager->AIAgentSteering(); }

void WashingPig::HandleOnTap() {
    if (CurrentState != WashingState::Line) return;
    const PigState state = GetPigletAnimator()->CurrentState();
    // An already excited piglet ignores further taps, so they don't each start another calming
    // routine.
    if (state == PigState::Dragging || state == PigState::Excited) return;
    GetPigletAnimator()->Excited();
    StartRoutine(CalmDownAfter(ExcitedSeconds));
}

TimedRoutine WashingPig::CalmDownAfter(float seconds) {
    co_await Seconds(seconds);
    // The piglet may have left the line during the wait, and then its animation belongs to
    // whatever it is doing now.
    if (CurrentState != WashingState::Line) co_return;
    GetPigletAnimator()->StopAllStates();
    GetPigletAnimator()->SetIdle();
}

void WashingPig::HandleOnDragStarted() {
    GetPigletAnimator()->SetAttached(false);
    pigManager->StopStates();
    pigManager->StopSteeringSystem();
    GetPigletAnimator()->SetDragging(true);
    pigManager->SetPigLocalRotation(FacingCamera.x, FacingCamera.y, FacingCamera.z);
}

void WashingPig::HandleOnDragFinished(Ref<IContainer> owningContainer) {
    GetPigletAnimator()->SetDragging(false);
    // When a container took the piglet, the drag just ends, with no landing to wait for and no
    // walk back to the line.
    if (owningContainer) return;
    // A wait left from an earlier drop is stopped first, so that two of them can't both send the
    // piglet off.
    waitForPigToLandRoutine.Stop();
    waitForPigToLandRoutine = nullptr;
    GetPigletAnimator()->SetAttached(false);
    if (!GetPigletAnimator()->IsInAir()) {
        // Down on the ground its steering takes it back, and physics would only push it about.
        pigManager->SetRigidBodyTo(true);
        // Ending the drag left the animator's state at Dragging, so it is reset here. Without a
        // spot the call below does nothing, and the piglet stays idle.
        if (GetPigletAnimator()->CurrentState() == PigState::Dragging) GetPigletAnimator()->SetIdle();
        MakePigGoToLineSpot();
    } else {
        waitForPigToLandRoutine = StartRoutine(WaitForPigToLand());
    }
}

// Checks the height once a frame until it is within LandingHeight of the agent's ground: with the
// ground at 0, a height of 1.4 keeps waiting and 0.9 ends the loop.
TimedRoutine WashingPig::WaitForPigToLand() {
    while (std::abs(Piglet().Position().y - AIAgentSteering()->GroundY) > LandingHeight) co_await NextFrame();
    co_await Seconds(LandingPause);
    waitForPigToLandRoutine = nullptr;
    pigManager->SetRigidBodyTo(true);
    if (GetPigletAnimator()->CurrentState() == PigState::Dragging) GetPigletAnimator()->SetIdle();
    // The state is read after the landing, not at the drop, so a piglet that is by then being
    // washed isn't sent back to the line.
    if (CurrentState == WashingState::Line || CurrentState == WashingState::GoingBackToLine) MakePigGoToLineSpot();
}

void WashingPig::Timeout() {
    if (IsAtTub) GetPigletAnimator()->TimeoutPig();
}

void WashingPig::TurnTo(Vec3 point, float seconds) const { Tweens::LookAt(Piglet(), point, seconds); }

void WashingPig::TurnToCamera(float seconds) const {
    if (const Ref<Camera> camera = Camera::Main()) TurnTo(camera->GetTransform().Position(), seconds);
}

void WashingPig::MakePigGoToLineSpot() {
    if (!CurrentWashingSpot) return;
    CurrentState = WashingState::GoingBackToLine;
    const Ref<SteeredAiAgent> agent = AIAgentSteering();
    // OnFrame uses this same distance as the arrival radius, so it also decides when
    // ArriveAtLineSpot runs.
    agent->stoppingDistance = LineStoppingDistance;
    agent->AvoidDistance = LineAvoidDistance;
    agent->AvoidBuffer = LineAvoidBuffer;
    SteeringAgent()->SetEnabled(true);
    GoToPosition(CurrentWashingSpot->GetTransform(), [this] { ArriveAtLineSpot(); });
}

void WashingPig::ArriveAtLineSpot() {
    Audio::Get().PlayAt("cgv_brindlefold_sfx_cleaning_activity_pig_spot_01", Piglet());
    GetPigletAnimator()->JumpOnce();
    TurnToCamera(ArrivalTurnSeconds);
    CurrentState = WashingState::Line;
}

// Starts a walk whose end OnFrame detects. A later call replaces the stored callback, so that of
// an unfinished walk never runs. Steering isn't enabled here; MakePigGoToLineSpot does that before
// it calls.
void WashingPig::GoToPosition(Ref<Transform> spot, std::function<void()> onComplete) {
    reachingDestination = false;
    doWhenReachingDestination = std::move(onComplete);
    // Keeps the heading but drops any tilt, so angles of (10, 90, 5) become (0, 90, 0) and the
    // piglet sets off upright.
    GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y, 0});
    GetPigletAnimator()->GoIntoPlace();
    SteeringAgent()->Seek(spot, true);
}

void WashingPig::OnFrame() {
    if (activelyBeingWashed) UpdateWashing();
    const Ref<SteeredAiAgent> agent = AIAgentSteering();
    // Arrival counts only while the animator is in GoingIntoPlace, so a piglet picked up on the
    // way doesn't arrive by being dragged across its spot.
    if (GetPigletAnimator()->CurrentState() != PigState::GoingIntoPlace || reachingDestination || !agent->SeekTarget)
        return;
    if (Distance(GetTransform().Position(), agent->SeekTarget->Position()) > agent->stoppingDistance) return;
    // The flag and the target are settled before the callback runs. A callback that starts another
    // walk through GoToPosition would otherwise have its new target wiped.
    reachingDestination = true;
    agent->SeekTarget = nullptr;
    if (doWhenReachingDestination) doWhenReachingDestination();
}

// Any drag is cancelled even when there is no spot to go to. After the 0.1 second pause the jump
// takes 1 second and the turn to the camera 0.2, so CurrentState becomes Washing about 1.3 seconds
// in. The routine itself ends after about 1.1 seconds, so a caller that awaits it can't take the
// Washing state for granted yet.
TimedRoutine WashingPig::MakePigGoToTub(Ref<WashingSpot> washTubSpot) {
    pigManager->CancelDrag();
    if (!washTubSpot) co_return;
    Piglet().SetParent(nullptr);
    const Vec3 tub = washTubSpot->GetTransform().Position();
    TurnTo(tub, TubTurnSeconds);
    pigManager->StopSteeringSystem();
    AIAgentSteering()->SetEnabled(false);
    pigManager->SetRigidBodyTo(true);
    co_await Seconds(TubReleasePause);
    GetPigletAnimator()->JumpOnce();
    Tweens::Jump(Piglet(), tub, 1, 1, TubJumpSeconds)
        .OnComplete({this, [this, washTubSpot] {
                         if (waterSplashEmitter) waterSplashEmitter->Play();
                         Audio::Get().PlayAt("cgv_brindlefold_sfx_cleaning_activity_water_splashes", Piglet());
                         const Ref<Camera> camera = Camera::Main();
                         if (!camera) return;
                         Tweens::LookAt(Piglet(), camera->GetTransform().Position(), TubTurnSeconds)
                             .OnComplete({this, [this, washTubSpot] {
                                              // The spot is tested again because it may have gone
                                              // during the jump and the turn. Once parented to it,
                                              // a zero local position puts the piglet exactly on
                                              // the spot.
                                              if (washTubSpot) Piglet().SetParent(washTubSpot->GetTransform());
                                              Piglet().SetLocalPosition({});
                                              CurrentState = WashingState::Washing;
                                              pigManager->StopSteeringSystem();
                                              AIAgentSteering()->SetEnabled(false);
                                              pigManager->SetRigidBodyTo(true);
                                          }});
                     }});
    co_await Seconds(TubSettleSeconds);
}

void WashingPig::StartBeingWashed() {
    // Once clean it has been handed on to its parent, however long the brush stays on it.
    if (washingFinished) return;
    // Only the first call of a stroke starts the suds and the animation. Later calls just refill
    // the timer below, so scrubbing lasts until activelyBeingWashedMaxTime has passed without a
    // call.
    if (!activelyBeingWashed && NeedsWashing()) {
        if (sudEmitter) {
            // InstantClearSuds switches this object off, so it has to be active again before the
            // emitter plays.
            sudEmitter->GetObject().SetActive(true);
            sudEmitter->rate = defaultEmissionRate;
            sudEmitter->sizeOverLife = slowDisappearing;
            sudEmitter->Play();
        }
        activelyBeingWashed = true;
        GetPigletAnimator()->Wash();
    }
    if (!Audio::Get().IsPlaying(beingWashedSFX)) Audio::Get().PlayAt(beingWashedSFX, Piglet());
    activelyBeingWashedTimer = activelyBeingWashedMaxTime;
}

void WashingPig::UpdateWashing() {
    activelyBeingWashedTimer -= Time::DeltaTime();
    MudStep();
    // MudStep may just have finished the wash and cleared the flag, so it is tested again.
    // Otherwise the scrubbing merely pauses, and the next brush stroke sets it up afresh.
    if (activelyBeingWashed && activelyBeingWashedTimer <= 0 && NeedsWashing()) {
        Log::Info("Started to clear foam");
        StopSudEmitters();
        activelyBeingWashed = false;
        GetPigletAnimator()->StopAllStates();
    }
}

// Takes off mud in steps, not every frame. With a step time of 0.1 and frames of 0.04 seconds, the
// count goes 0.04, 0.08, 0.12, and the following frame takes the next step; the excess is dropped.
// OnStarted fills the count, so the very first scrubbing frame already removes mud.
void WashingPig::MudStep() {
    if (currentTimeSinceMudUpdate >= timePerMudUpdate) {
        pigManager->DecreaseMuddiness();
        if (pigManager->GetMuddiness() <= CleanEnough) FinishWashing();
        currentTimeSinceMudUpdate = 0;
    }
    currentTimeSinceMudUpdate += Time::DeltaTime();
}

void WashingPig::FinishWashing() {
    InstantClearSuds();
    activelyBeingWashed = false;
    activelyBeingWashedTimer = 0;
    GetPigletAnimator()->StopAllStates();
    Sparkle();
    Audio::Get().Play("cgv_brindlefold_sfx_cleaning_activity_pig_sparkles");
    // Set before the event goes out, so a listener that leads back to StartBeingWashed finds the
    // piglet already done.
    washingFinished = true;
    WashingFinished.Invoke(this);
}

// Stops the emitter and, given a curve, swaps out the one that StartBeingWashed set; null leaves
// the current curve in place.
void WashingPig::StopSuds(const AnimationCurve* sizeCurve) {
    if (!sudEmitter) return;
    sudEmitter->Stop();
    if (sizeCurve) sudEmitter->sizeOverLife = *sizeCurve;
}

void WashingPig::StopSudEmitters() { StopSuds(nullptr); }

void WashingPig::InstantClearSuds() {
    StopSuds(nullptr);
    if (sudEmitter) sudEmitter->GetObject().SetActive(false);
}

void WashingPig::ClearSuds() { StopSuds(&mediumDisappearing); }

void WashingPig::FastClearSuds() { StopSuds(&fastDisappearing); }

void WashingPig::Sparkle() {
    if (sparkleEmitter) sparkleEmitter->Play();
}

void WashingPig::DoWaterSplash() {
    if (waterSplashEmitter) waterSplashEmitter->Play();
}

void WashingPig::DoWaterSplashAmount(int amount) {
    if (waterSplashEmitter) waterSplashEmitter->Emit(amount);
}

}  // namespace Cindergrove::Scripts::Interactions
