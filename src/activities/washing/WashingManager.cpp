/*
 * Runs the washing stop from the engine's approach until the cart is empty and the line is full.
 * Entering prepares the cart and the idle signals; starting launches a routine that sends the
 * first piglet to the tub, the next ones to free line spots and those without a spot away. New
 * muddy piglets then fill the spots still free. The list of piglets, the spots' availability flags
 * and the tub's current piglet are shared with the routines that run after a wash, so they must
 * agree whenever a routine waits.
 */
#include "activities/washing/WashingManager.h"

#include <algorithm>

#include "activities/piglets/MuddyPiglet.h"
#include "activities/piglets/WashingPig.h"
#include "activities/piglets/WashingSpot.h"
#include "activities/washing/SpawnBubblesOverObjectInteraction.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "input/dragging/DragAndDropController.h"
#include "input/dragging/ItemContainer.h"
#include "trains/character/TrainCharacter.h"
#include "trains/stops/TrainStopCollider.h"
#include "trains/voice/JourneyExpressionController.h"
#include "world/steering/AnimalSteeredObject.h"
#include "world/steering/SteeredAiAgent.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

constexpr float DragDistance = 21;  ///< From the camera, at which the brush and the piglets are carried here.
constexpr float ReleaseSeconds = 2;
constexpr float WashAvoidDistance = 10, WashAvoidBuffer = 2;
constexpr float DropTurnSeconds = 0.2f, DropJumpSeconds = 1, DisappearJumpSeconds = 2, LandTurnSeconds = 0.3f;
constexpr float DropPause = 0.1f, DisappearPause = 0.3f;
// The drop-off stops at this or at maxPigsInLine, whichever is smaller. With that field's default
// of 6, this 5 decides.
constexpr int MostItemsDropped = 5;
constexpr Vec3 FacingCamera{0, 180, 0};

}  // namespace

void WashingManager::Describe(TypeBuilder<WashingManager>& type) {
    type.Field("journeyController", &WashingManager::journeyController);
    type.Inject(&WashingManager::dragAndDropController);
    type.Inject(&WashingManager::journeyExpressionController);
    type.Field("timeBetweenPigDrops", &WashingManager::timeBetweenPigDrops);
    type.Field("washingSpots", &WashingManager::washingSpots);
    type.Field("washTubSpot", &WashingManager::washTubSpot);
    type.Field("disappearSpot", &WashingManager::disappearSpot);
    type.Field("respawnPoint", &WashingManager::respawnPoint);
    type.Field("washingPigTemplate", &WashingManager::washingPigTemplate);
    type.Field("daddyPigAnimator", &WashingManager::daddyPigAnimator);
    type.Field("isSadBool", &WashingManager::isSadBool);
    type.Field("pigletParentHeartsPS", &WashingManager::pigletParentHeartsPS);
    type.Field("washingBounds", &WashingManager::washingBounds);
    type.Field("propsObstacle", &WashingManager::propsObstacle);
    type.Field("trainStopCollider", &WashingManager::trainStopCollider);
    type.Field("nearestPointToTub", &WashingManager::nearestPointToTub);
    type.Field("nearestPointToFence", &WashingManager::nearestPointToFence);
    type.Field("nearestPointToDaddyPig", &WashingManager::nearestPointToDaddyPig);
    type.Field("closestPointToShed", &WashingManager::closestPointToShed);
    type.Field("insidePointShed", &WashingManager::insidePointShed);
    type.Field("secondsBetweenSignals", &WashingManager::secondsBetweenSignals);
    type.Field("bubblesInteraction", &WashingManager::bubblesInteraction);
    type.Field("maxPigsInLine", &WashingManager::maxPigsInLine);
    type.Property("currentSecondsOfInactivity", &WashingManager::currentSecondsOfInactivity);
    type.Property("canTimeout", &WashingManager::canTimeout);
    type.Property("pigsInLine", &WashingManager::pigsInLine);
    type.Property("currentPigInTub", &WashingManager::currentPigInTub);
    type.Property("dropIndex", &WashingManager::dropIndex);
    type.Property("WashingBounds", &WashingManager::WashingBounds);
    type.Operation("EnterWashingActivity", &WashingManager::EnterWashingActivity);
    type.Operation("StartWashingActivity", &WashingManager::StartWashingActivity);
    type.Operation("ResetTimeoutTimer", &WashingManager::ResetTimeoutTimer);
}

void WashingManager::EnterWashingActivity() {
    if (journeyController) journeyController->SetCartEnabled(false);
    if (dragAndDropController) dragAndDropController->SetCameraDistance(DragDistance);
    const Ref<ItemContainer> cart = journeyController ? journeyController->CartItemContainer() : nullptr;
    // The cart is already switched off and the drag distance set by now. Only the stop collider,
    // the idle signals and the sad parent depend on there being something in the cart.
    if (!cart || cart->ItemCount() == 0) return;
    if (trainStopCollider) trainStopCollider->ResetStopCollider();
    // Entering again must not leave two loops running, as both would add to the same counter and
    // the signals would come too early.
    idleSignalRoutine.Stop();
    idleSignalRoutine = StartRoutine(IdleSignalRoutine());
    SetParentSad(true);
}

void WashingManager::StartWashingActivity() {
    // This wait runs beside the drop-off, not after it: the train is let go two seconds from now,
    // however far the piglets have come.
    StartRoutine(AllowTrainAfter(ReleaseSeconds));
    // Zeroed before the routine starts, because the routine counts on from it for both its limit
    // and the landing sounds.
    dropIndex = 0;
    StartRoutine(DropOffPigs());
}

TimedRoutine WashingManager::AllowTrainAfter(float seconds) {
    co_await Seconds(seconds);
    if (trainStopCollider) trainStopCollider->AllowTrainToMove();
}

void WashingManager::ResetTimeoutTimer() {
    currentSecondsOfInactivity = 0;
    canTimeout = true;
}

// Adds up frame times for as long as the object is active. With the default of 8 seconds, a signal
// comes after 8 seconds without a call to ResetTimeoutTimer, and again after each further 8.
TimedRoutine WashingManager::IdleSignalRoutine() {
    while (GetObject().IsActiveInHierarchy()) {
        currentSecondsOfInactivity += Time::DeltaTime();
        if (currentSecondsOfInactivity >= secondsBetweenSignals && canTimeout) {
            currentSecondsOfInactivity = 0;
            Timeout();
        }
        co_await NextFrame();
    }
}

void WashingManager::Timeout() {
    canTimeout = false;
    if (bubblesInteraction) bubblesInteraction->TimeoutAnimation();
    if (const Ref<WashingPig> inTub = WashingPig::Of(currentPigInTub)) inTub->Timeout();
    currentSecondsOfInactivity = 0;
    canTimeout = true;
}

void WashingManager::SetParentSad(bool sad) const {
    if (daddyPigAnimator) daddyPigAnimator->SetBool(isSadBool, sad);
}

// Hands out places one piglet at a time, with pauses between them. Each place is claimed before
// the first pause, so nothing that runs meanwhile can be given the same one.
TimedRoutine WashingManager::DropOffPigs() {
    const Ref<ItemContainer> cart = journeyController ? journeyController->CartItemContainer() : nullptr;
    if (!cart) co_return;
    Audio::Get().Play("cgv_brindlefold_sfx_cleaning_activity_pigs line_up");
    bool tubOffered = false;
    for (const Ref<DraggableObject>& item : cart->ReturnOrderedItems()) {
        // Counts every cart item, including those that turn out not to be piglets. With six items,
        // the sixth makes this 6 and ends the loop; an item of another kind in second place still
        // uses up one of the five.
        ++dropIndex;
        // The cart shows five at the most; anything beyond stays in it and goes with the cart's clearing below.
        if (dropIndex > MostItemsDropped || dropIndex > maxPigsInLine) break;
        const Ref<PigManager> piglet = item.As<PigManager>();
        if (!piglet) continue;
        // The first piglet gets the tub, whatever the cart holds before it.
        Ref<WashingSpot> target;
        if (!tubOffered && washTubSpot && washTubSpot->IsAvailable) {
            GoToTub(piglet);
            target = washTubSpot;
        } else {
            // The spot comes back already marked as taken. The tub is marked by GoToTub instead.
            target = GetAvailableWashingSpot();
            piglet->CanBeDragged = true;
        }
        // Set after the first piglet even when the tub was occupied, so later piglets in this
        // drop-off only try the line.
        tubOffered = true;
        if (!target) {
            // Dragging was allowed just above, before it was known that the line is full. It is
            // taken back so that the piglet can't be grabbed on its way out.
            piglet->CanBeDragged = false;
            if (const Ref<MuddyPiglet> mud = piglet->MuddyPiglet().As<MuddyPiglet>()) mud->StopEverything();
            AnimatePigsFromCartToDisappearSpot(piglet);
            co_await Seconds(DisappearPause);
            continue;
        }
        // The tub's piglet is listed as well: GoToTub took it off the list, and this puts it back,
        // so that SetPigsObstacle includes it. OverTheFence removes it once it has been washed.
        Enlist(piglet);
        SetPigWashingSettings(piglet);
        WashingPig::Of(piglet)->CurrentWashingSpot = target;
        cart->RemoveItemWithoutShowingOld(piglet);
        co_await Seconds(DropPause);
        // The piglet may have been destroyed during the pause. The number passed on is the item's
        // place counted from zero, so the third item gives 2 and lands with the sound ending in
        // "pig_spot_02".
        if (piglet) AnimatePigsFromCartToPoint(piglet, target, dropIndex - 1);
        co_await Seconds(timeBetweenPigDrops);
    }
    // Has to wait until all are enlisted, because it pairs each piglet in the list with all the
    // others.
    SetPigsObstacle();
    co_await CheckForEmptyLineSpots();
    cart->ClearContainer();
}

// Keeps the list free of nulls and duplicates on entry. New piglets go to the end, and the front
// one is next for the tub.
void WashingManager::Enlist(Ref<PigManager> pig) {
    if (pig && std::ranges::find(pigsInLine, pig) == pigsInLine.end()) pigsInLine.push_back(pig);
}

// Only books the tub and doesn't move the piglet; the caller starts the jump or the walk. The
// caller must also have checked that washTubSpot is set. The listener added here starts the way
// home when the wash is finished, and PathToShed removes it.
void WashingManager::GoToTub(Ref<PigManager> pigToWash) {
    currentPigInTub = pigToWash;
    pigToWash->CanBeDragged = false;
    const Ref<WashingPig> washing = WashingPig::Of(pigToWash);
    washing->IsAtTub = true;
    washing->CurrentWashingSpot = washTubSpot;
    std::erase(pigsInLine, pigToWash);
    washTubSpot->IsAvailable = false;
    washing->WashingFinished.AddListener({this, &WashingManager::WashingPigFinished});
}

// Finding and claiming are one step, so a caller that doesn't use the spot has to free it.
// UpdateLinePositions frees them all before it deals them out again.
Ref<WashingSpot> WashingManager::GetAvailableWashingSpot() {
    for (const Ref<WashingSpot>& spot : washingSpots) {
        if (spot && spot->IsAvailable) {
            spot->IsAvailable = false;
            return spot;
        }
    }
    return nullptr;
}

void WashingManager::AvoidEngine(Ref<PigManager> pig) const {
    const Ref<TrainCharacter> engine = journeyController ? journeyController->GetTrainCharacter() : nullptr;
    if (engine && engine->GetAgentObstacle()) pig->AIAgentSteering()->AddObstacle(engine->GetAgentObstacle());
}

// Sets the state to Line, so a caller that wants another state must set it afterwards, as the jump
// from the cart does.
void WashingManager::SetPigWashingSettings(Ref<PigManager> pig) {
    pig->SetCurrentArea(PigManager::PigArea::Washing);
    const Ref<SteeredAiAgent> agent = pig->AIAgentSteering();
    agent->Bounds = washingBounds;
    agent->AvoidDistance = WashAvoidDistance;
    agent->AvoidBuffer = WashAvoidBuffer;
    WashingPig::Of(pig)->CurrentState = WashingPig::WashingState::Line;
    if (propsObstacle) agent->AddObstacle(propsObstacle);
    AvoidEngine(pig);
}

void WashingManager::SetPigsObstacle() {
    // Destroyed piglets leave null entries, and the loops below use each entry without checking
    // it.
    std::erase(pigsInLine, nullptr);
    for (const Ref<PigManager>& pig : pigsInLine) {
        // Both directions are needed, since each piglet steers for itself. With three in the line,
        // each gets the other two, which makes six additions.
        for (const Ref<PigManager>& other : pigsInLine) {
            if (other != pig) pig->AIAgentSteering()->AddObstacle(other->SteeringObstacle());
        }
    }
}

// The piglet must still exist, as its obstacle is looked up for each one left in the line. Call
// this before destroying it.
void WashingManager::RemovePigFromObstacles(Ref<PigManager> pigToRemove) {
    for (const Ref<PigManager>& pig : pigsInLine) {
        if (pig) pig->AIAgentSteering()->RemoveObstacle(pigToRemove->SteeringObstacle());
    }
}

// The turn and the jump start together, and this returns at once. What should follow the landing
// belongs in onLanded, which runs only if the piglet still exists when the jump ends.
void WashingManager::TurnAndJump(Ref<PigManager> pig, Vec3 to, float turnSeconds, float power, float seconds,
                                 std::function<void()> onLanded, bool hop) {
    Tweens::LookAt(pig->GetTransform(), to, turnSeconds);
    if (hop) pig->GetPigletAnimator()->JumpOnce();
    Tweens::Jump(pig->GetTransform(), to, power, 1, seconds).OnComplete({this, [pig, onLanded] {
                                                                             if (pig && onLanded) onLanded();
                                                                         }});
}

void WashingManager::AnimatePigsFromCartToPoint(Ref<PigManager> pigManager, Ref<WashingSpot> washingSpot,
                                                int dropSoundGroupNumber) {
    // Detached first, so that its old parent can't carry it along during the jump.
    pigManager->GetTransform().SetParent(nullptr);
    const Ref<WashingPig> washing = WashingPig::Of(pigManager);
    // Marks the piglet as on its way until it lands, when the state becomes Line again.
    washing->CurrentState = WashingPig::WashingState::GoingBackToLine;
    TurnAndJump(pigManager, washingSpot->GetTransform().Position(), DropTurnSeconds, 1, DropJumpSeconds,
                [this, pigManager, washing, washingSpot, dropSoundGroupNumber] {
                    // GoToTub set this flag before the jump, so it tells a landing in water from
                    // one on a line spot, which gets a numbered sound.
                    if (washing->IsAtTub) {
                        washing->DoWaterSplash();
                        Audio::Get().PlayAt("cgv_brindlefold_sfx_cleaning_activity_water_splashes", GetTransform());
                    } else {
                        Audio::Get().PlayAt(
                            fmt::format("cgv_brindlefold_sfx_cleaning_activity_pig_spot_0{}", dropSoundGroupNumber),
                            GetTransform());
                    }
                    pigManager->GetPigletAnimator()->JumpOnce();
                    Tweens::RotateLocal(pigManager->GetTransform(), FromEuler(FacingCamera), LandTurnSeconds);
                    // The spot is checked again because it may have gone during the second that
                    // the jump takes.
                    if (washingSpot) pigManager->GetTransform().SetParent(washingSpot->GetTransform());
                    washing->CurrentState = WashingPig::WashingState::Line;
                });
}

void WashingManager::AnimatePigsFromCartToDisappearSpot(Ref<PigManager> pigManager) {
    RemovePigFromObstacles(pigManager);
    // Steering is switched off before the jump, as otherwise it and the tween would both move the
    // piglet.
    pigManager->StopSteeringSystem();
    pigManager->AIAgentSteering()->SetEnabled(false);
    pigManager->GetTransform().SetParent(nullptr);
    // Without a place to jump to, the piglet stays where it is, detached and with its steering
    // off. Otherwise it is destroyed on landing.
    if (!disappearSpot) return;
    TurnAndJump(pigManager, disappearSpot->Position(), DropTurnSeconds, 1, DisappearJumpSeconds,
                [pigManager] { Destroy(pigManager->GetObject()); });
}

TimedRoutine WashingManager::CheckForEmptyLineSpots() {
    constexpr float Between = 0.2f, Settle = 0.1f;
    // Loops over a copy, because the routine waits inside the loop and the member could change
    // meanwhile. Availability is read when each spot's turn comes, so one taken in the meantime is
    // passed over.
    for (const Ref<WashingSpot>& spot : std::vector(washingSpots)) {
        if (!spot || !spot->IsAvailable || !respawnPoint) continue;
        const Ref<PigManager> pig =
            Instantiate<PigManager>(washingPigTemplate, respawnPoint->Position(), Quat(), GetTransform());
        // If no piglet could be made, the spot stays free, since nothing has claimed it yet.
        if (!pig) continue;
        WashingPig::Of(pig)->CurrentState = WashingPig::WashingState::GoingBackToLine;
        SetPigWashingSettings(pig);
        pig->CanBeDragged = true;
        Enlist(pig);
        co_await NextFrame();
        // Checked again because the piglet may have been destroyed during the frame's wait.
        if (!pig) continue;
        pig->SetMaxMuddiness();
        // Takes the first free spot of the line, which is normally the one this loop has just
        // looked at.
        MakePigGoToInsideWashingArea(pig);
        co_await Seconds(Between);
    }
    co_await Seconds(Settle);
    // The newcomers have joined the list, so the pairs are set up again to include them.
    SetPigsObstacle();
}

// The spot is stored before the walk starts, as MakePigGoToLineSpot is given no target. If the
// line is full, the piglet stays where it is and keeps its place in the list.
void WashingManager::MakePigGoToInsideWashingArea(Ref<PigManager> pig) {
    const Ref<WashingSpot> spot = GetAvailableWashingSpot();
    if (!spot) return;
    const Ref<WashingPig> washing = WashingPig::Of(pig);
    washing->CurrentWashingSpot = spot;
    washing->MakePigGoToLineSpot();
}

}  // namespace Cindergrove::Scripts::Interactions
