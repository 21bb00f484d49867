// What the yard shows: the greeting tour, the idle hints, and the upcycling machine with its reward.
#include "activities/recycling/RecycleActivityController.h"
#include "activities/recycling/RecycleDraggableObject.h"
#include "activities/recycling/RecyclingBin.h"
#include "core/components/ConfettiCelebration.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

namespace {

constexpr float IdleLimitSeconds = 7;
constexpr float MachineLoopVolume = 1;
constexpr const char* MachineLoop = "cgv_sfx_j2_grubbins_recycling_machine_loop";

}  // namespace

// The speed is set to zero and not remembered. ReleaseChildsEngine gives back the input alone,
// without restoring a speed.
void RecycleActivityController::HoldChildsEngine() const {
    const Ref<TrainCharacter> engine = journeyController->GetTrainCharacter();
    engine->SetCurrentSpeed(0);
    engine->ToggleTrainInput(false);
}

void RecycleActivityController::ReleaseChildsEngine() const {
    journeyController->GetTrainCharacter()->ToggleTrainInput(true);
}

// Starts the tween and returns at once, so callers time their own waits. They stop dynamicCamera
// beforehand, so that it and the tween do not both steer the view.
void RecycleActivityController::MoveCamera(Ref<Transform> stop, float seconds) const {
    Tweens::Move(*mainCamera, stop->Position(), seconds).SetEase(Ease::Linear);
}

void RecycleActivityController::ResumeCamera() const {
    dynamicCamera->Stop();
    dynamicCamera->Play();
}

void RecycleActivityController::ChangeExpression(ExpressionRequest expression) const {
    journeyExpressionController->ChangeExpression(expression);
}

TimedRoutine RecycleActivityController::InitialExperience() {
    dynamicCamera->Stop();
    HoldChildsEngine();
    trainUnableToMove = true;
    MoveCamera(introductoryFirstStop, 1);
    Audio::Get().Play("cgv_sfx_j2_grubbins_opening_camera_movement");
    // The camera move takes one second of these two, which leaves a second of rest at the stop.
    co_await Seconds(2);
    ResumeCamera();
    Audio::Get().Play("cgv_sfx_j2_grubbins_zoom_in_camera_movement");
    RestockContainer();
    // Started once, for as long as the yard is active. A second copy would add its own frame time
    // to idleTime and bring the hints twice as fast.
    StartRoutine(IdleSignalRoutine());
}

TimedRoutine RecycleActivityController::IdleSignalRoutine() {
    idleTime = 0;
    while (GetObject().IsActiveInHierarchy()) {
        // Time also counts while there are no pieces. After 20 idle seconds with an empty list,
        // the hint comes as soon as pieces are listed, unless play resets the timer first.
        if (idleTime < IdleLimitSeconds || listOfCurrentRecyclingItemInstances.empty()) {
            idleTime += Time::DeltaTime();
            co_await NextFrame();
            continue;
        }
        idleTime = 0;
        // The loop below waits between hops, and meanwhile pieces may be added or swallowed.
        // Walking a copy keeps the iteration valid.
        const std::vector<Ref<RecycleDraggableObject>> items = listOfCurrentRecyclingItemInstances;
        for (const Ref<RecycleDraggableObject>& item : items) {
            // A piece in the copy may have been switched off or destroyed by a bin since the hint
            // began.
            if (!item || !item->GetObject().IsActiveInHierarchy()) continue;
            item->DoJump();
            co_await Seconds(0.1f);
        }
        // Three hopping pieces take 0.3 seconds, so the bins wobble about half a second after the
        // first hop.
        co_await Seconds(0.2f);
        for (const Ref<RecyclingBin>& bin : recyclingBins) bin->DoWobble();
        idleTime = 0;
    }
}

// Each wait is matched to the camera: the waits after a move add up to its length before the next
// move starts, as 0.2 and 0.6 do for the first move of 0.8. Change a move and its waits together.
TimedRoutine RecycleActivityController::ItemBeingCreatedAnimation() {
    dynamicCamera->Stop();
    HoldChildsEngine();
    MoveCamera(itemBeingCreatedFirstStop, 0.8f);
    Audio::Get().Play("cgv_sfx_j2_grubbins_recycling_animation_start");
    co_await Seconds(0.2f);
    for (const Ref<RecyclingBin>& bin : recyclingBins) bin->CartExitAndReenter();
    co_await Seconds(0.6f);
    MoveCamera(itemBeingCreatedSecondStop, 2);
    co_await Seconds(0.2f);
    recyclingPlantAnimator->SetTrigger("CreateNewItem");
    co_await Seconds(1.8f);
    MoveCamera(itemBeingCreatedThirdStop, 1.4f);
    co_await Seconds(1.4f);
    MoveCamera(itemBeingCreatedFourthStop, 0.7f);
    co_await Seconds(0.4f);
    // The last move takes 0.7 seconds, so the button comes alive with 0.3 still to go. The routine
    // then ends with the child's engine still held, and the second part lets it go.
    recycleButtonPressable = true;
    Audio::Get().Play(MachineLoop, MachineLoopVolume);
}

TimedRoutine RecycleActivityController::ItemBeingCreatedAnimation_2ndPart() {
    recyclingPlantAnimator->SetTrigger("SpawnNewItem");
    Audio::Get().Stop(MachineLoop);
    Audio::Get().Play("cgv_sfx_j2_grubbins_recycling_machine_release");
    // Runs alongside this routine, so its two seconds of dancing fall within the six-second wait
    // below.
    StartRoutine(Celebrate());
    const Ref<SceneObject> reward = GenerateUpcycledItem();
    co_await Seconds(6);
    // Null when there was no reward to give. The camera and the engine are given back either way.
    if (reward) Destroy(reward);
    ResumeCamera();
    ReleaseChildsEngine();
    Audio::Get().Play("cgv_sfx_j2_grubbins_pan_across_camera_movement");
}

TimedRoutine RecycleActivityController::Celebrate() {
    confettiCelebration->PlayCelebration();
    ChangeExpression(ExpressionRequest::Dancing);
    co_await Seconds(2);
    ChangeExpression(ExpressionRequest::Default);
}

Ref<SceneObject> RecycleActivityController::GenerateUpcycledItem() {
    if (rewardObjects.empty()) return nullptr;  // A machine with nothing to give still lets the train go afterwards.
    if (rewardObjectsCurrent.empty()) rewardObjectsCurrent = rewardObjects;
    std::vector<std::pair<std::uint64_t, std::size_t>> keyed;
    // Each remaining reward gets a random key with its index, and the lowest key wins: keys 50, 9
    // and 30 pick index 1. Only the front entry is used after the sort.
    for (std::size_t i = 0; i < rewardObjectsCurrent.size(); ++i) keyed.emplace_back(rnd.Bits(), i);
    std::ranges::stable_sort(keyed, {}, &decltype(keyed)::value_type::first);
    const auto taken = rewardObjectsCurrent.begin() + std::ptrdiff_t(keyed.front().second);
    // Moved out before the erase, which destroys or overwrites that slot.
    const AssetRef<ObjectTemplate> original = std::move(*taken);
    rewardObjectsCurrent.erase(taken);

    const Ref<SceneObject> reward = Instantiate(original, upcycledItemSpawnPosition);
    reward->GetTransform().SetParent(upcycledItemDropPosition);
    constexpr float SlideSeconds = 0.6f;
    // Local zero under the new parent is the drop position itself, so the slide needs no other
    // coordinates.
    Tweens::MoveLocal(reward->GetTransform(), {}, SlideSeconds).SetEase(Ease::Linear);
    return reward;
}
