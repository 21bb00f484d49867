/*
 * Runs the sorting game: bins report right and wrong items, the score raises the difficulty, and a
 * full score at the highest difficulty starts the making of an upcycled item. OnStarted has to
 * wire up the train, the bins and the drag events before the rest can work. The bins in play
 * decide which item types are current, and the open bin is the drag target while the activity
 * runs. OnFrame starts restocking trips and follows the dragging touches.
 */
#include "activities/recycling/RecycleActivityController.h"

#include "activities/recycling/RecycleDraggableObject.h"
#include "activities/recycling/RecyclingBin.h"
#include "core/components/ConfettiCelebration.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "input/dragging/DragAndDropController.h"
#include "input/dragging/ItemContainer.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/carts/Cart.h"
#include "trains/carts/CartController.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

namespace {

struct Level {
    int bins;  ///< In play: bin 1 alone, then bin 0 too, then all three.
    int pointsForNext;
};
// Indexed by difficulty minus one: difficulty 2 reads {2, 3}, so two bins are in play and three
// points are needed. The score restarts at each level, so the points don't add up across levels.
constexpr Level Levels[] = {{1, 2}, {2, 3}, {3, 5}};
// The count has to exceed this, so the surprise needs at least five correct items in a row.
constexpr int CorrectItemsBeforeSurprise = 4;

}  // namespace

void RecycleActivityController::Describe(TypeBuilder<RecycleActivityController>& type) {
    type.Inject(&RecycleActivityController::journeyExpressionController);
    type.Inject(&RecycleActivityController::journeyController);
    type.Inject(&RecycleActivityController::dragAndDropController);
    type.Inject(&RecycleActivityController::multiTouchInputService);
    type.Field("cartController", &RecycleActivityController::cartController);
    type.Field("mainCamera", &RecycleActivityController::mainCamera);
    type.Field("dynamicCamera", &RecycleActivityController::dynamicCamera);
    type.Field("grubbinTrainCharacter", &RecycleActivityController::grubbinTrainCharacter);
    type.Field("grubbinTrainMovementController", &RecycleActivityController::grubbinTrainMovementController);
    type.Field("railSegments", &RecycleActivityController::railSegments);
    type.Field("listOfRecyclingItems", &RecycleActivityController::listOfRecyclingItems);
    type.Field("recyclingBins", &RecycleActivityController::recyclingBins);
    type.Field("rejectedTrashHolder", &RecycleActivityController::rejectedTrashHolder);
    type.Field("rewardObjects", &RecycleActivityController::rewardObjects);
    type.Field("upcycledItemSpawnPosition", &RecycleActivityController::upcycledItemSpawnPosition);
    type.Field("upcycledItemDropPosition", &RecycleActivityController::upcycledItemDropPosition);
    type.Field("confettiCelebration", &RecycleActivityController::confettiCelebration);
    type.Field("recyclingPlantAnimator", &RecycleActivityController::recyclingPlantAnimator);
    type.Field("introductoryFirstStop", &RecycleActivityController::introductoryFirstStop);
    type.Field("itemBeingCreatedFirstStop", &RecycleActivityController::itemBeingCreatedFirstStop);
    type.Field("itemBeingCreatedSecondStop", &RecycleActivityController::itemBeingCreatedSecondStop);
    type.Field("itemBeingCreatedThirdStop", &RecycleActivityController::itemBeingCreatedThirdStop);
    type.Field("itemBeingCreatedFourthStop", &RecycleActivityController::itemBeingCreatedFourthStop);
    type.Field("grubbinStartingPoint", &RecycleActivityController::grubbinStartingPoint);
    type.Field("grubbinDropOffPoint", &RecycleActivityController::grubbinDropOffPoint);
    type.Field("grubbinRestockPoint", &RecycleActivityController::grubbinRestockPoint);
    type.Field("grubbinRestingPoint", &RecycleActivityController::grubbinRestingPoint);
    type.Property("listOfCurrentRecyclingItemInstances",
                  &RecycleActivityController::listOfCurrentRecyclingItemInstances);
    type.Property("rewardObjectsCurrent", &RecycleActivityController::rewardObjectsCurrent);
    type.Property("grubbinsItemContainer", &RecycleActivityController::grubbinsItemContainer);
    type.Property("restockNeeded", &RecycleActivityController::restockNeeded);
    type.Property("restocking", &RecycleActivityController::restocking);
    type.Property("trainUnableToMove", &RecycleActivityController::trainUnableToMove);
    type.Property("recycleButtonPressable", &RecycleActivityController::recycleButtonPressable);
    type.Property("firstTimeGreet", &RecycleActivityController::firstTimeGreet);
    type.Property("currentDifficulty", &RecycleActivityController::currentDifficulty);
    type.Property("recycledScore", &RecycleActivityController::recycledScore);
    type.Property("recycledScoreForNextDifficulty", &RecycleActivityController::recycledScoreForNextDifficulty);
    type.Property("correctRecycles", &RecycleActivityController::correctRecycles);
    type.Property("idleTime", &RecycleActivityController::idleTime);
    type.Operation("StartActivity", &RecycleActivityController::StartActivity);
    type.Operation("EndActivity", &RecycleActivityController::EndActivity);
    type.Operation("SetDifficulty", &RecycleActivityController::SetDifficulty);
    type.Operation("ResetInactivityTimer", &RecycleActivityController::ResetInactivityTimer);
}

void RecycleActivityController::OnStarted() {
    rnd = RandomSource(Random::Source().Bits());
    listOfCurrentRecyclingItemInstances.clear();
    grubbinsRails = std::make_shared<RailList>(railSegments);
    grubbinTrainMovementController->Setup(grubbinsRails, railSegments.at(0), 0);
    // CartArrived receives the cart and fills in grubbinsCart and grubbinsItemContainer, so
    // neither can be relied on before that call.
    cartController->SetupCart(grubbinTrainCharacter, grubbinTrainMovementController, 0,
                              {this, &RecycleActivityController::CartArrived});
    TeleportTo(grubbinStartingPoint);
    for (const Ref<RecyclingBin>& bin : recyclingBins) {
        bin->RecycleSuccessful().AddListener(Action<>{this, &RecycleActivityController::RecycleSuccessful});
        bin->RecycleFailed().AddListener(Action<>{this, &RecycleActivityController::RecycleFailed});
    }
    SetDifficulty(1);
    // Bin 1 is in play at every level, so it can be opened first. Passing true leaves the drag
    // controller's target alone until StartActivity sets it.
    SetCurrentlyActiveRecyclingContainer(recyclingBins.at(1), true);
    dragAndDropController->ObjectDragStarted().AddListener({this, &RecycleActivityController::ObjectDragStarted});
    dragAndDropController->ObjectDragEnded().AddListener({this, &RecycleActivityController::ObjectDragEnded});
    dragAndDropController->ObjectTapped().AddListener({this, &RecycleActivityController::ObjectTapped});
}

void RecycleActivityController::CartArrived(int /*cartIndex*/, Ref<Cart> cart) {
    grubbinsCart = cart;
    grubbinsItemContainer = cart->GetObject().GetComponentInChildren<ItemContainer>();
    cart->AttachCart(grubbinTrainCharacter, grubbinTrainMovementController);
    grubbinsItemContainer->SetAsValid(false);
    // An empty cart only goes through SetRestockNeeded here; the trip for new items is started
    // from OnFrame.
    grubbinsItemContainer->ContainerEmpty().AddListener(Action<>{this, &RecycleActivityController::SetRestockNeeded});
}

void RecycleActivityController::StartActivity() {
    if (!firstTimeGreet) {
        Log::Info("FirstTimeGreet");
        // Setting restocking before the introduction starts keeps OnFrame from sending the train
        // off for an empty cart in the meantime. firstTimeGreet makes the introduction run once,
        // however often the activity is started.
        firstTimeGreet = restocking = true;
        StartRoutine(InitialExperience());
    }
    // Done on every start, since EndActivity gives the target back to the train character's
    // container.
    dragAndDropController->currentlyActiveTargetContainer = currentlyActiveRecyclingContainer;
}

void RecycleActivityController::EndActivity() {
    dragAndDropController->currentlyActiveTargetContainer = dragAndDropController->trainCharacterContainer;
}

// Opens one bin and closes every other, so a single bin is open after each call.
void RecycleActivityController::SetCurrentlyActiveRecyclingContainer(Ref<RecyclingBin> recyclingBin, bool initial) {
    currentlyActiveRecyclingContainer = recyclingBin;
    if (!initial) dragAndDropController->currentlyActiveTargetContainer = recyclingBin;
    recyclingBin->Open();
    for (const Ref<RecyclingBin>& bin : recyclingBins) {
        if (bin != recyclingBin) bin->Close();
    }
}

// A difficulty outside the table is still recorded and still clears the score, but the bins and
// the points needed stay as they were.
void RecycleActivityController::SetDifficulty(int difficulty) {
    currentDifficulty = difficulty;
    recycledScore = 0;
    if (difficulty >= 1 && difficulty <= std::ssize(Levels)) {
        const Level& level = Levels[difficulty - 1];
        SetUpLevel(level.bins, level.pointsForNext);
    }
    // Built from the bins' active flags, so this must follow SetUpLevel. At difficulty 2 the list
    // holds the types of bins 0 and 1, in that order.
    currentlyActiveRecycleItemTypes.clear();
    for (const Ref<RecyclingBin>& bin : recyclingBins) {
        if (bin->GetObject().IsActiveSelf()) currentlyActiveRecycleItemTypes.push_back(bin->ContainerAcceptsType());
    }
}

// Needs at least three entries in recyclingBins, as all three are addressed whatever the level.
void RecycleActivityController::SetUpLevel(int bins, int points) {
    recyclingBins.at(0)->GetObject().SetActive(bins >= 2);
    recyclingBins.at(1)->GetObject().SetActive(true);
    recyclingBins.at(2)->GetObject().SetActive(bins >= 3);
    recycledScoreForNextDifficulty = points;
}

void RecycleActivityController::RecycleSuccessful() {
    recycledScore += 1;
    correctRecycles += 1;
    Log::Info("recycledScore {}", recycledScore);
    if (trainUnableToMove) {
        // Cleared before the release, so only the first correct item after a blockage frees the
        // engine.
        trainUnableToMove = false;
        ReleaseChildsEngine();
    }
    // Reaching the points takes precedence over the surprise. From difficulty 1, with no mistakes
    // and a maxDifficulty of 3, the second and fifth items raise the level, and the surprise comes
    // on the sixth, when correctRecycles is 6 and no level is due.
    if (recycledScore >= recycledScoreForNextDifficulty) {
        if (currentDifficulty < maxDifficulty) {
            SetDifficulty(currentDifficulty + 1);
        } else {
            recycledScore = 0;
            StartRoutine(ItemBeingCreatedAnimation());
        }
    } else if (correctRecycles > CorrectItemsBeforeSurprise) {
        correctRecycles = 0;
        ChangeExpression(ExpressionRequest::Surprised);
    }
}

// A mistake ends the run of correct items and costs one point, but never a level: a score of 2
// drops to 1, and 0 stays 0.
void RecycleActivityController::RecycleFailed() {
    correctRecycles = 0;
    recycledScore = std::max(0, recycledScore - 1);
}

void RecycleActivityController::UpcycleButtonPressed() {
    if (!recycleButtonPressable) return;
    // Cleared before the routine starts, so further releases do nothing until the flag is raised
    // again.
    recycleButtonPressable = false;
    StartRoutine(ItemBeingCreatedAnimation_2ndPart());
}

void RecycleActivityController::ObjectDragStarted(int touchIndex, Ref<SceneObject> /*draggedObject*/) {
    // Drags are tracked by touch index, so several fingers can each hold an item at once.
    draggedObjectsIndexList.push_back(touchIndex);
}

void RecycleActivityController::ObjectDragEnded(int touchIndex, Ref<SceneObject> /*draggedObject*/) {
    const auto found = std::ranges::find(draggedObjectsIndexList, touchIndex);
    // The index may already be missing, as OnFrame drops those whose touch has ended, so not
    // finding it is normal.
    if (found != draggedObjectsIndexList.end()) draggedObjectsIndexList.erase(found);
}

void RecycleActivityController::RemoveRecyclingItemInstance(Ref<RecycleDraggableObject> item) {
    std::erase(listOfCurrentRecyclingItemInstances, item);
}

void RecycleActivityController::OnFrame() {
    // A request made during a trip isn't lost: the flag stays up until restocking is over and is
    // then handled on the next frame.
    if (restockNeeded && !restocking) {
        restockNeeded = false;
        GoForEmptyCart();
    }
    const Touches touches = multiTouchInputService->ActiveTouches();
    // Forgets drags whose touch is no longer active: with indices 0 and 2 held and touches 0 and 1
    // active, only 0 remains. HoverBins depends on this having run first.
    std::erase_if(draggedObjectsIndexList, [&](int index) {
        return std::ranges::none_of(touches, [index](const TouchPtr& touch) { return touch->index == index; });
    });
    // Any item still held counts as activity, even when the finger rests.
    if (!draggedObjectsIndexList.empty()) idleTime = 0;
    HoverBins();
}

void RecycleActivityController::HoverBins() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Touches touches = multiTouchInputService->ActiveTouches();
    for (const int index : draggedObjectsIndexList) {
        // The result is used without a test because OnFrame has just removed every index that has
        // no active touch. Calling HoverBins from elsewhere would need the same pruning
        // beforehand.
        const auto touch =
            std::ranges::find_if(touches, [index](const TouchPtr& each) { return each->index == index; });
        const Ray ray = camera->ScreenPointToRay((*touch)->currentPosition);
        // All hits along the ray are searched, so a bin is found even with the dragged item in
        // front of it. The search stops at the first bin, so each touch hovers at most one.
        for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
            if (const Ref<RecyclingBin> bin = hit.GetObject().GetComponent<RecyclingBin>()) {
                bin->CurrentlyHovered();
                break;
            }
        }
    }
}
