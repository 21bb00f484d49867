/*
 * Runs the crystal wall from the train's arrival to the celebration. Arriving tips crystals out of
 * the cart, one per size not yet out; GetMissingCrystals spawns the sizes the cart lacks, and both
 * record them in activityCrystals. Slots report back through OnCrystalAttachedToSlot and
 * OnWrongSlot, which lead to praise, hints or the celebration. An idle clock in OnFrame gives
 * further hints, and hasCelebrated decides which kind. Steps that take time run as routines beside
 * the frame updates.
 */
#include "activities/crystals/CrystalSlotActivity.h"

#include "activities/crystals/CrystalSlot.h"
#include "activities/crystals/KalimbaBirthdaySong.h"
#include "core/components/ConfettiCelebration.h"
#include "core/context/GameContext.h"
#include "core/utils/ListExtensions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/stops/TrainStopCollider.h"
#include "world/voices/UtteranceInteractions.h"

using CrystalState = CrystalsDraggableObject::CrystalState;

void CrystalSlotActivity::Describe(TypeBuilder<CrystalSlotActivity>& type) {
    type.Inject(&CrystalSlotActivity::journeyController);
    type.Inject(&CrystalSlotActivity::journeyExpressionController);
    type.Field("kalimbaBirthdaySong", &CrystalSlotActivity::kalimbaBirthdaySong);
    type.Field("trainStopCollider", &CrystalSlotActivity::trainStopCollider);
    type.Field("timeToAllowTrainToMove", &CrystalSlotActivity::timeToAllowTrainToMove);
    type.Field("trainStopPoint", &CrystalSlotActivity::trainStopPoint);
    type.Field("itemDropPonts", &CrystalSlotActivity::itemDropPonts);
    type.Field("crystalsTemplates", &CrystalSlotActivity::crystalsTemplates);
    type.Field("timeBetweenCrystalDrops", &CrystalSlotActivity::timeBetweenCrystalDrops);
    type.Field("crystalSlots", &CrystalSlotActivity::crystalSlots);
    type.Field("confettiCelebration", &CrystalSlotActivity::confettiCelebration);
    type.Field("timeout", &CrystalSlotActivity::timeout);
    type.Field("minCrystalStreak", &CrystalSlotActivity::minCrystalStreak);
    type.Field("timeToResetCrystalStreak", &CrystalSlotActivity::timeToResetCrystalStreak);
    type.Property("activityCrystals", &CrystalSlotActivity::activityCrystals);
    type.Property("hasMissingCrystals", &CrystalSlotActivity::hasMissingCrystals);
    type.Property("hasCelebrated", &CrystalSlotActivity::hasCelebrated);
    type.Property("canTimeoutCyrstals", &CrystalSlotActivity::canTimeoutCyrstals);
    type.Property("wrongTries", &CrystalSlotActivity::wrongTries);
    type.Property("currentTimeout", &CrystalSlotActivity::currentTimeout);
    type.Property("crystalStreak", &CrystalSlotActivity::crystalStreak);
    type.Property("correctPlacement", &CrystalSlotActivity::correctPlacement);
    type.Property("totalCorrectPlacement", &CrystalSlotActivity::totalCorrectPlacement);
    type.Property("canDanceToCrystalSequence", &CrystalSlotActivity::canDanceToCrystalSequence);
    type.Operation("OnTrainStopEntered", &CrystalSlotActivity::OnTrainStopEntered);
    type.Operation("BreakTrain", &CrystalSlotActivity::BreakTrain);
    type.Operation("GetMissingCrystals", &CrystalSlotActivity::GetMissingCrystals);
    type.Operation("OnWrongSlot", &CrystalSlotActivity::OnWrongSlot);
    type.Operation("CheckForWrongTries", &CrystalSlotActivity::CheckForWrongTries);
    type.Operation("ResetWrongTries", &CrystalSlotActivity::ResetWrongTries);
    type.Operation("StopTimeout", &CrystalSlotActivity::StopTimeout);
    type.Operation("RestartTimeout", &CrystalSlotActivity::RestartTimeout);
    type.Operation("ResetTimeout", &CrystalSlotActivity::ResetTimeout);
}

void CrystalSlotActivity::OnStarted() {
    // Begins as the full set; GetMissingCrystals strikes out the sizes the cart carries.
    missingCrystals = crystalsTemplates;
    canTimeoutCyrstals = false;
    canDanceToCrystalSequence = true;
    playUtteranceFromGroupInteraction = GetComponent<PlayUtteranceFromGroupInteraction>();
    currentTimeout = timeout;
}

void CrystalSlotActivity::OnFrame() {
    // The clock stands still until RestartTimeout, which DropCrystals calls when the last crystal
    // is out.
    if (!canTimeoutCyrstals) return;
    currentTimeout -= Time::DeltaTime();
    if (currentTimeout > 0) return;
    // Refilled before the hint, so that the next frame doesn't fire it again.
    currentTimeout = timeout;
    if (hasCelebrated) {
        StartRoutine(SignalKalimba());
    } else {
        SignalSlotAndCrystal();
    }
}

void CrystalSlotActivity::ChangeExpression(ExpressionRequest expression) {
    journeyExpressionController->ChangeExpression(expression);
}

void CrystalSlotActivity::OnTrainStopEntered() {
    ChangeExpression(ExpressionRequest::Surprised);
    // The two routines run side by side: the train is let go after its own wait, whether or not
    // the drop is finished.
    StartRoutine(DropCrystals());
    StartRoutine(AllowTrainToMoveLater());
}

TimedRoutine CrystalSlotActivity::AllowTrainToMoveLater() {
    co_await Seconds(timeToAllowTrainToMove);
    trainStopCollider->CanStopTrain = false;
    trainStopCollider->AllowTrainToMove();
}

void CrystalSlotActivity::BreakTrain() {
    const Ref<TrainCharacter> engine = journeyController->GetTrainCharacter();
    // A train rolling backwards is left alone; one standing still, at speed 0, is still sent to
    // the stop.
    if (!engine || engine->CurrentSpeed() < 0) return;
    engine->BreakAnimation();
    TravelTrainToDropSpot();
}

void CrystalSlotActivity::TravelTrainToDropSpot() {
    const Ref<TrainCharacter> engine = journeyController->GetTrainCharacter();
    // The marker need not lie on the track: the train heads for the nearest point of the journey's
    // rails.
    const RailPoint stop =
        TrainRails::ClosestPointInRails(journeyController->RailSegments(), trainStopPoint->Position());
    engine->GetTrainMovementController()->TravelTo(stop.rails, stop.t, Unowned([] {}));
    engine->SetCurrentSpeed(2);
}

bool CrystalSlotActivity::HasCrystalOfSize(CrystalSize size) const {
    // Entries can be empty once a crystal is destroyed, so each is tested before its size is read.
    return std::ranges::any_of(activityCrystals,
                               [size](const auto& crystal) { return crystal && crystal->Size() == size; });
}

TimedRoutine CrystalSlotActivity::DropCrystals() {
    const Ref<ItemContainer> cart = journeyController->CartItemContainer();
    if (!cart) co_return;
    // A copy, since the loop takes items out of the cart as it goes.
    const std::vector<Ref<DraggableObject>> items = cart->Items();
    // Holds crystals already on the ground while others land among them. Ones added during the
    // loop aren't held by this call, but the one at the end frees the whole list.
    ToggleCrystalsInPlace(true);
    for (const Ref<DraggableObject>& item : items) {
        const Ref<CrystalsDraggableObject> crystal = item.As<CrystalsDraggableObject>();
        if (!crystal || HasCrystalOfSize(crystal->Size())) continue;  // Duplicates go with the rest of the cart.
        cart->RemoveItem(crystal);
        co_await Seconds(0.1f);
        // The crystal may have been destroyed during the wait.
        if (!crystal) continue;
        crystal->owningContainer = nullptr;
        crystal->GetTransform().SetParent(nullptr);
        crystal->GetObject().SetActive(true);
        crystal->CurrentState = CrystalState::OnActivityGround;
        AnimateCrystalFromCartToPoint(*crystal);
        activityCrystals.push_back(crystal);
        co_await Seconds(timeBetweenCrystalDrops);
    }
    cart->ClearContainer();
    RestartTimeout();
    ToggleCrystalsInPlace(false);
}

void CrystalSlotActivity::ToggleCrystalsInPlace(bool locked) {
    const Vec3 freedom(locked ? 0.f : 1.f);
    for (const Ref<CrystalsDraggableObject>& crystal : activityCrystals) {
        // A crystal that is gone or has no RigidBody is passed over; the rest get 0 on each axis
        // to hold them, 1 to free them.
        if (const Ref<RigidBody> body = crystal ? crystal->GetComponent<RigidBody>() : nullptr) {
            body->SetFreedom(freedom, freedom);
        }
    }
}

void CrystalSlotActivity::AnimateCrystalFromCartToPoint(CrystalsDraggableObject& crystal) {
    const Ref<Transform> point = GetDropPoint();
    if (!point) return;
    constexpr float TurnSeconds = 0.3f, JumpSeconds = 1;
    Transform& transform = crystal.GetTransform();
    Tweens::Scale(transform, Vec3(1), TurnSeconds);
    Tweens::Rotate(transform, point->Rotation(), TurnSeconds);
    // DropPosition is set on landing; CrystalSlot sends a refused crystal back there. The point is
    // tested again because a second has passed since it was chosen.
    Tweens::Jump(transform, point->Position(), 2, 1, JumpSeconds).OnComplete({&crystal, [&crystal, point] {
                                                                                  if (!point) return;
                                                                                  crystal.GetTransform().SetParent(
                                                                                      point);
                                                                                  crystal.DropPosition =
                                                                                      point->Position();
                                                                              }});
}

Ref<Transform> CrystalSlotActivity::GetDropPoint() {
    if (itemDropPonts.empty()) {
        Log::Warning("CrystalSlotActivity::GetDropPoint - No drop point is left");
        return nullptr;
    }
    // Shuffling and taking the first gives a random point, and erasing it means no two crystals
    // are given the same one.
    CoreExtensions::Shuffle(itemDropPonts);
    const Ref<Transform> point = itemDropPonts.front();
    itemDropPonts.erase(itemDropPonts.begin());
    return point;
}

void CrystalSlotActivity::GetMissingCrystals() {
    // Runs once: a second call would spawn the same crystals again.
    if (hasMissingCrystals) return;
    hasMissingCrystals = true;
    std::vector<CrystalSize> carried;
    if (const Ref<ItemContainer> cart = journeyController->CartItemContainer()) {
        for (const Ref<DraggableObject>& item : cart->Items()) {
            const Ref<CrystalsDraggableObject> crystal = item.As<CrystalsDraggableObject>();
            // Each size is listed once, as DropCrystals lets out one crystal per size. A cart with
            // sizes A, A and B gives A and B; from templates A, B and C, that leaves C to spawn.
            if (crystal && std::ranges::find(carried, crystal->Size()) == carried.end())
                carried.push_back(crystal->Size());
        }
    }
    for (const CrystalSize size : carried) {
        const auto sameSize = std::ranges::find_if(missingCrystals, [size](const AssetRef<ObjectTemplate>& crystal) {
            // The size is read from the template's prototype, so nothing has to be spawned to
            // compare.
            return crystal->Prototype().GetComponent<CrystalsDraggableObject>()->Size() == size;
        });
        if (sameSize != missingCrystals.end()) missingCrystals.erase(sameSize);
    }
    RespawnCrystalsList(missingCrystals);
}

void CrystalSlotActivity::RespawnCrystalsList(const std::vector<AssetRef<ObjectTemplate>>& templates) {
    for (const AssetRef<ObjectTemplate>& crystalTemplate : templates) {
        const Ref<Transform> point = GetDropPoint();
        // With more templates than points, the remaining ones are not spawned.
        if (!point) return;
        const Ref<CrystalsDraggableObject> crystal = Instantiate<CrystalsDraggableObject>(crystalTemplate, point);
        crystal->GetTransform().SetLocalPosition({});
        crystal->GetTransform().SetRotation({});
        // These crystals appear in place without a jump, so the landing callback that sets
        // DropPosition doesn't run for them.
        crystal->DropPosition = point->Position();
        crystal->CurrentState = CrystalState::OnActivityGround;
        if (std::ranges::find(activityCrystals, crystal) == activityCrystals.end()) activityCrystals.push_back(crystal);
    }
}

void CrystalSlotActivity::OnCrystalAttachedToSlot() {
    // The slot records its crystal before calling here, so the one just placed counts. The crystal
    // that fills the wall gets no praise of its own.
    const bool wallFull =
        std::ranges::all_of(crystalSlots, [](const Ref<CrystalSlot>& slot) { return slot->HasCrystal(); });
    if (!wallFull) {
        PraiseCorrectPlacement();
    } else if (!hasCelebrated) {
        // The birthday song takes the place of the crystal waves when the season and the song are
        // both there.
        if (GameContext::Season.CurrentSeason() == Cindergrove::Context::Season::Birthday && kalimbaBirthdaySong) {
            kalimbaBirthdaySong->PlayBirthdaySong();
        } else {
            StartRoutine(CelebrateAllCrystals());
        }
    }
}

// Keeps two counts. correctPlacement is a streak, cleared at three or by a wrong slot;
// totalCorrectPlacement goes on rising. Right, right, wrong, right leaves a streak of 1 and a
// total of 3.
void CrystalSlotActivity::PraiseCorrectPlacement() {
    ++correctPlacement;
    ++totalCorrectPlacement;
    if (correctPlacement == 3) {
        correctPlacement = 0;
        ChangeExpression(Random::Value() <= 0.5f ? ExpressionRequest::Surprised : ExpressionRequest::Excited);
    }
    // The voice speaks on the first, fourth and seventh placement, so it doesn't comment on each
    // one.
    const bool speaks = totalCorrectPlacement == 1 || totalCorrectPlacement == 4 || totalCorrectPlacement == 7;
    if (speaks && playUtteranceFromGroupInteraction) playUtteranceFromGroupInteraction->Trigger();
}

TimedRoutine CrystalSlotActivity::CelebrateAllCrystals() {
    // Set before the first wait, so filling the wall again during the waves doesn't start a second
    // celebration.
    hasCelebrated = true;
    ResetTimeout();
    for (const Ref<CrystalSlot>& slot : crystalSlots) {
        if (slot->CrystalInSlot()) slot->CrystalInSlot()->StopShine();
    }
    for (const Ref<CrystalSlot>& slot : crystalSlots) {
        if (slot->CrystalInSlot()) slot->CrystalInSlot()->Celebrate(0.25f);
        // An empty slot still takes its turn in time. With seven slots, this wave lasts 2.1
        // seconds and the quicker one below 0.7.
        co_await Seconds(0.3f);
    }
    for (const Ref<CrystalSlot>& slot : crystalSlots) {
        if (slot->CrystalInSlot()) slot->CrystalInSlot()->Celebrate(0.08f);
        co_await Seconds(0.1f);
    }
    PlayCelebrationSequence();
}

void CrystalSlotActivity::PlayCelebrationSequence() {
    // Set here as well, for a call that doesn't come through CelebrateAllCrystals.
    hasCelebrated = true;
    ResetTimeout();
    confettiCelebration->PlayCelebration();
    Audio::Get().Play(celebrationAudio);
    StartRoutine(ExpressionForAWhile(ExpressionRequest::Dancing, 2));
    ResetTimeout();
}

TimedRoutine CrystalSlotActivity::ExpressionForAWhile(ExpressionRequest expression, float seconds) {
    ChangeExpression(expression);
    co_await Seconds(seconds);
    // Goes back to Default even if another expression was asked for during the wait.
    ChangeExpression(ExpressionRequest::Default);
}

Ref<CrystalSlot> CrystalSlotActivity::GetCrystalSlotBySize(CrystalSize size) const {
    const auto slot = std::ranges::find_if(crystalSlots, [size](const auto& each) { return each->SlotSize() == size; });
    return slot == crystalSlots.end() ? nullptr : *slot;
}

void CrystalSlotActivity::SignalSlotAndCrystal() {
    // The first empty slot in list order is hinted, even when no crystal of its size is out.
    const auto empty = std::ranges::find_if(crystalSlots, [](const auto& slot) { return !slot->HasCrystal(); });
    if (empty == crystalSlots.end()) return;
    (*empty)->Signal();
    const CrystalSize size = (*empty)->SlotSize();
    const auto crystal =
        std::ranges::find_if(activityCrystals, [size](const auto& each) { return each && each->Size() == size; });
    if (crystal != activityCrystals.end()) (*crystal)->Signal();
}

void CrystalSlotActivity::OnWrongSlot() {
    correctPlacement = 0;
    ++wrongTries;
    CheckForWrongTries();
}

void CrystalSlotActivity::CheckForWrongTries() {
    // Right placements don't clear wrongTries, so the three mistakes need not come in a row. After
    // the hint, counting starts again.
    if (wrongTries != 3) return;
    SignalSlotAndCrystal();
    wrongTries = 0;
}

void CrystalSlotActivity::RestartTimeout() {
    canTimeoutCyrstals = true;
    currentTimeout = timeout;
}

void CrystalSlotActivity::OnHitKalimbaNote() {
    if (!hasCelebrated) return;
    ++crystalStreak;
    // Each note restarts the wait, so the streak ends when timeToResetCrystalStreak seconds pass
    // without one.
    crystalStreakResetRoutine.Stop();
    // With minCrystalStreak at 5, the fifth note starts the dance, and notes during it just add to
    // the count. Dancing doesn't clear the streak, so a note soon afterwards can start it again.
    if (canDanceToCrystalSequence && crystalStreak >= minCrystalStreak) StartRoutine(DanceToCrystalSequence());
    crystalStreakResetRoutine = StartRoutine(ResetCrystalStreakLater());
}

TimedRoutine CrystalSlotActivity::DanceToCrystalSequence() {
    canDanceToCrystalSequence = false;
    ChangeExpression(ExpressionRequest::Dancing);
    co_await Seconds(2);
    ChangeExpression(ExpressionRequest::Default);
    canDanceToCrystalSequence = true;
}

TimedRoutine CrystalSlotActivity::ResetCrystalStreakLater() {
    co_await Seconds(timeToResetCrystalStreak);
    crystalStreak = 0;
}

TimedRoutine CrystalSlotActivity::SignalKalimba() {
    // Reorders the member itself, so later walks over crystalSlots follow the new order too.
    CoreExtensions::Shuffle(crystalSlots);
    for (const Ref<CrystalSlot>& slot : crystalSlots) {
        if (const Ref<CrystalsDraggableObject> crystal = slot->CrystalInSlot()) crystal->WallSignaling(0.25f);
        co_await Seconds(0.3f);
    }
    ResetTimeout();
}
