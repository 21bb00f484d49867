/*
 * Declares the component that runs the cave round and the installer that binds it, from which
 * crystals get an optional reference and the birthday song a required one. Crystals call in while
 * they are touched: they stop, restart or refill the hint countdown and report the notes played on
 * the wall. The song walks the slot list and closes with PlayCelebrationSequence. The hint
 * countdown thus has two parts, a permission flag and a remaining time, which the small inline
 * methods change separately.
 */
#pragma once

#include "activities/crystals/CrystalsDraggableObject.h"
#include "engine/scene/Installer.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/voice/JourneyExpressionController.h"

class ConfettiCelebration;
class JourneyController;
class TrainStopCollider;

namespace Cindergrove::Scripts::Interactions {

class CrystalSlot;
class PlayUtteranceFromGroupInteraction;
namespace SeasonalBrassickBirthday {
class KalimbaBirthdaySong;
}

/// The crystal cave: the engine's crystals jump out onto the floor, the child puts each into the wall slot of its
/// size, and the full wall celebrates and becomes a kalimba. Its own idle timer gives hints.
class CrystalSlotActivity : public SceneComponent {
public:
    static constexpr const char* celebrationAudio = "cgv_sfx_crystal_caves_confetti";

    static void Describe(TypeBuilder<CrystalSlotActivity>& type);

    // Wired to the cave's zones and stop.
    void OnTrainStopEntered();
    void BreakTrain();
    void GetMissingCrystals();

    void OnCrystalAttachedToSlot();
    // A wall crystal reports here once per tap and once when a held note begins, not on each frame
    // of the hold.
    void OnHitKalimbaNote();
    // KalimbaBirthdaySong calls this as its last step, after both phrases have been played to the
    // end.
    void PlayCelebrationSequence();
    // The crystal tests the result before it signals the slot, so a null answer leaves the crystal
    // signalling alone.
    Ref<CrystalSlot> GetCrystalSlotBySize(CrystalsDraggableObject::CrystalSize size) const;
    void SignalSlotAndCrystal();

    void OnWrongSlot();
    void CheckForWrongTries();
    void ResetWrongTries() { wrongTries = 0; }
    // Clears only the flag. currentTimeout keeps its value, so a pause by itself does not refill
    // the countdown.
    void StopTimeout() { canTimeoutCyrstals = false; }
    // A crystal calls this both on pointer release and at the end of a drag, so it has to bear
    // repeated calls.
    void RestartTimeout();
    // Refills the countdown, to 8 by default, and leaves canTimeoutCyrstals as it is: a refill
    // does not end a pause.
    void ResetTimeout() { currentTimeout = timeout; }

    // Hands out the live list, not a copy. Its order matters, because the birthday song uses the
    // index as the note, and it keeps a reference to the list across its waits.
    std::vector<Ref<CrystalSlot>>& CrystalSlots() { return crystalSlots; }
    Ref<ConfettiCelebration> GetConfettiCelebration() const { return confettiCelebration; }

    int correctPlacement = 0;

private:
    using CrystalSize = CrystalsDraggableObject::CrystalSize;

    void OnStarted() override;
    void OnFrame() override;
    TimedRoutine AllowTrainToMoveLater();
    void TravelTrainToDropSpot();
    TimedRoutine DropCrystals();
    void ToggleCrystalsInPlace(bool locked);
    void AnimateCrystalFromCartToPoint(CrystalsDraggableObject& crystal);
    Ref<Transform> GetDropPoint();
    void RespawnCrystalsList(const std::vector<AssetRef<ObjectTemplate>>& templates);
    bool HasCrystalOfSize(CrystalSize size) const;
    void PraiseCorrectPlacement();
    TimedRoutine CelebrateAllCrystals();
    TimedRoutine ExpressionForAWhile(ExpressionRequest expression, float seconds);
    TimedRoutine DanceToCrystalSequence();
    TimedRoutine ResetCrystalStreakLater();
    TimedRoutine SignalKalimba();
    void ChangeExpression(ExpressionRequest expression);

    Ref<JourneyController> journeyController;
    Ref<JourneyExpressionController> journeyExpressionController;
    Ref<SeasonalBrassickBirthday::KalimbaBirthdaySong> kalimbaBirthdaySong;
    Ref<TrainStopCollider> trainStopCollider;
    float timeToAllowTrainToMove = 3;
    Ref<Transform> trainStopPoint;
    std::vector<Ref<Transform>> itemDropPonts;
    std::vector<AssetRef<ObjectTemplate>> crystalsTemplates;
    float timeBetweenCrystalDrops = 1;
    std::vector<Ref<CrystalSlot>> crystalSlots;
    Ref<ConfettiCelebration> confettiCelebration;
    float timeout = 8;
    int minCrystalStreak = 3;
    float timeToResetCrystalStreak = 5;
    Ref<PlayUtteranceFromGroupInteraction> playUtteranceFromGroupInteraction;

    std::vector<AssetRef<ObjectTemplate>> missingCrystals;
    std::vector<Ref<CrystalsDraggableObject>> activityCrystals;
    bool hasMissingCrystals = false;
    bool hasCelebrated = false;
    bool canTimeoutCyrstals = false;
    int wrongTries = 0;
    float currentTimeout = 0;
    bool canDanceToCrystalSequence = true;
    int crystalStreak = 0;
    int totalCorrectPlacement = 0;
    RoutineHandle crystalStreakResetRoutine;
};

/// Lets the cave's crystals and slots find the activity.
class CrystalSlotActivityInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        // Binds the existing component instead of creating one, so crystals and song share one
        // activity and its state.
        container.Bind<CrystalSlotActivity>(GetComponent<CrystalSlotActivity>());
    }
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::CrystalSlotActivity;
using Cindergrove::Scripts::Interactions::CrystalSlotActivityInstaller;
