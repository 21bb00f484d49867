// What follows a piglet's wash: it goes home to its parent and into the shed, and the line moves up.
#include "activities/piglets/WashingPig.h"
#include "activities/piglets/WashingSpot.h"
#include "activities/washing/WashingManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "input/dragging/DragAndDropController.h"
#include "trains/voice/JourneyExpressionController.h"
#include "world/steering/AnimalSteeredObject.h"
#include "world/steering/SteeredAiAgent.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

using WashingState = WashingPig::WashingState;

constexpr float OutOfTubPause = 1, OutOfTubJumpSeconds = 1, OutOfTubWait = 2, TurnSeconds = 0.5f;
constexpr float FenceStoppingDistance = 0.6f, FenceAvoidDistance = 10, FenceAvoidBuffer = 2;
constexpr float FenceJumpPower = 5, FenceJumpSeconds = 1;
constexpr float CelebrationSeconds = 2, ShedPause = 0.5f;
constexpr float LineSettle = 0.5f, LineStep = 0.2f;

// Called before a tween takes over the piglet's transform, so that steering doesn't pull against
// it. Walking again needs the steering agent to be enabled first.
void StopSteering(const Ref<PigManager>& pig) {
    pig->StopSteeringSystem();
    pig->AIAgentSteering()->SetEnabled(false);
}

void TurnToCamera(const Ref<PigManager>& pig, float seconds) {
    if (const Ref<Camera> camera = Camera::Main())
        Tweens::LookAt(pig->GetTransform(), camera->GetTransform().Position(), seconds);
}

}  // namespace

void WashingManager::WashingPigFinished(Ref<WashingPig> cleanedPiglet) {
    // Cleared right away, so that an idle signal no longer goes to a piglet whose wash is over.
    currentPigInTub = nullptr;
    if (cleanedPiglet) StartRoutine(ReuniteCleanPiglet(cleanedPiglet->GetPigManager()));
}

// The steps follow one another by time and don't wait for the walks to end. They take about 1 + 2
// seconds for the way out, 2 for the celebration and 0.5 for the shed, so the line moves up after
// some 5.5 seconds. If the piglet is lost early on, the later steps still run, and the line still
// moves up.
TimedRoutine WashingManager::ReuniteCleanPiglet(Ref<PigManager> piglet) {
    co_await PathToDaddyPig(piglet);
    co_await PigletAndDadCelebration(piglet);
    co_await PathToShed(piglet);
    co_await UpdateLinePositions();
}

TimedRoutine WashingManager::PathToDaddyPig(Ref<PigManager> piglet) {
    co_await Seconds(OutOfTubPause);
    const Ref<WashingPig> washing = WashingPig::Of(piglet);
    // The piglet may have gone during the pause. Leaving here also leaves the tub marked as taken.
    if (!washing || !nearestPointToTub) co_return;
    washing->CurrentState = WashingState::GoingIntoParents;
    StopSteering(piglet);
    piglet->GetTransform().SetParent(nullptr);
    co_await NextFrame();
    if (!piglet) co_return;
    washing->DoWaterSplash();
    Audio::Get().PlayAt("cgv_brindlefold_sfx_cleaning_activity_water_splashes", GetTransform());
    TurnAndJump(piglet, nearestPointToTub->Position(), TurnSeconds, 1, OutOfTubJumpSeconds, [this, piglet, washing] {
        SetParentSad(false);
        // The tub becomes free only once the piglet has landed outside it. UpdateLinePositions
        // checks this flag before it sends the next one in.
        if (washTubSpot) washTubSpot->IsAvailable = true;
        // Steering was off for the jump and is needed again for the walk to the fence.
        piglet->SteeringAgent()->SetEnabled(true);
        const Ref<SteeredAiAgent> agent = piglet->AIAgentSteering();
        agent->stoppingDistance = FenceStoppingDistance;
        agent->AvoidDistance = FenceAvoidDistance;
        agent->AvoidBuffer = FenceAvoidBuffer;
        AvoidEngine(piglet);
        washing->GoToPosition(nearestPointToFence, [this, piglet] { OverTheFence(piglet); });
    });
    // Counted from the start of the jump, which takes one second, so about one second of the walk
    // fits in before the celebration begins.
    co_await Seconds(OutOfTubWait);
}

void WashingManager::OverTheFence(Ref<PigManager> piglet) {
    // Off the list before the line moves up, so that a clean piglet isn't given a spot again. It
    // must still exist here, as the others have to drop its obstacle.
    std::erase(pigsInLine, piglet);
    RemovePigFromObstacles(piglet);
    piglet->SteeringAgent()->SetEnabled(false);
    if (!nearestPointToDaddyPig) return;
    const auto home = [piglet] {
        TurnToCamera(piglet, TurnSeconds);
        piglet->GetPigletAnimator()->StopAllStates();
        piglet->GetPigletAnimator()->SetIdle();
    };
    // The last argument leaves out the piglet's own hop animation, and only the transform makes
    // the leap.
    TurnAndJump(piglet, nearestPointToDaddyPig->Position(), TurnSeconds, FenceJumpPower, FenceJumpSeconds, home, false);
}

TimedRoutine WashingManager::PigletAndDadCelebration(Ref<PigManager> piglet) {
    if (pigletParentHeartsPS) pigletParentHeartsPS->Play();
    if (const Ref<WashingPig> washing = WashingPig::Of(piglet); washing && washing->HeartsEmitter()) {
        washing->HeartsEmitter()->Play();
    }
    Audio::Get().Play("cgv_brindlefold_sfx_cleaning_activity_pig_hearts");
    if (journeyExpressionController) journeyExpressionController->ChangeExpression(ExpressionRequest::Dancing);
    // Runs as a routine of its own, so the dancing ends on time whatever becomes of the steps that
    // follow.
    StartRoutine(StopDancingAfter(CelebrationSeconds));
    co_await Seconds(CelebrationSeconds);
}

TimedRoutine WashingManager::StopDancingAfter(float seconds) {
    co_await Seconds(seconds);
    if (journeyExpressionController) journeyExpressionController->ChangeExpression(ExpressionRequest::Default);
}

TimedRoutine WashingManager::PathToShed(Ref<PigManager> piglet) {
    const Ref<WashingPig> washing = WashingPig::Of(piglet);
    if (washing && closestPointToShed) {
        // Undoes what GoToTub added, so that this piglet can't start a second way home.
        washing->WashingFinished.RemoveListener({this, &WashingManager::WashingPigFinished});
        piglet->SteeringAgent()->SetEnabled(true);
        Tweens::LookAt(piglet->GetTransform(), closestPointToShed->Position(), TurnSeconds);
        // The second leg starts only on arrival at the first point, so the piglet comes to the
        // shed's near point before it goes inside.
        washing->GoToPosition(closestPointToShed, [this, piglet, washing] {
            washing->GoToPosition(insidePointShed, [this, piglet] { IntoTheShed(piglet); });
        });
    }
    co_await Seconds(ShedPause);
}

void WashingManager::IntoTheShed(Ref<PigManager> piglet) {
    Destroy(piglet->GetObject());
    // The parent cheered up when the piglet left the tub and is sad again now that it is gone.
    SetParentSad(true);
}

// Empties the line's bookkeeping and deals the spots out again from the front, which closes any
// gaps. With piglets 1, 2 and 3 on spots A, B and C and the tub free, 1 goes to the tub, 2 moves
// to A and 3 to B, and a new piglet comes for C.
TimedRoutine WashingManager::UpdateLinePositions() {
    for (const Ref<WashingSpot>& spot : washingSpots) {
        if (spot) spot->IsAvailable = true;
    }
    std::erase(pigsInLine, nullptr);
    for (const Ref<PigManager>& pig : pigsInLine) WashingPig::Of(pig)->CurrentWashingSpot = nullptr;
    co_await NextFrame();
    // Piglets may have been destroyed during the frame's wait, and the front entry is used below
    // without a check.
    std::erase(pigsInLine, nullptr);
    if (!pigsInLine.empty() && washTubSpot && washTubSpot->IsAvailable) {
        // Ends any drag first, as the player may be holding the very piglet that is about to go to
        // the tub.
        if (dragAndDropController) dragAndDropController->ReleaseAllTouches();
        // A copy, not a reference, because GoToTub erases this entry from the list.
        const Ref<PigManager> next = pigsInLine.front();
        GoToTub(next);
        const Ref<WashingPig> washing = WashingPig::Of(next);
        co_await washing->StartRoutine(washing->MakePigGoToTub(washTubSpot));
    }
    co_await Seconds(LineSettle);
    // Loops over a copy, because the list can change during the waits, for example when
    // OverTheFence erases a piglet.
    for (const Ref<PigManager>& pig : std::vector(pigsInLine)) {
        if (!pig) continue;
        const Ref<WashingSpot> spot = GetAvailableWashingSpot();
        // Set before the check for a spot, so a piglet that finds the line full can still be
        // dragged.
        pig->CanBeDragged = true;
        if (!spot) continue;
        WashingPig::Of(pig)->CurrentWashingSpot = spot;
        WashingPig::Of(pig)->MakePigGoToLineSpot();
        co_await Seconds(LineStep);
    }
    co_await Seconds(LineStep);
    co_await CheckForEmptyLineSpots();
}

}  // namespace Cindergrove::Scripts::Interactions
