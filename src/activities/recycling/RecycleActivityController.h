/*
 * Ties together a yard where rubbish is sorted into bins, an engine restocks the cart, and timed
 * shows greet, hint and reward. A restocking round is a chain of arrivals: each TravelTo is given
 * the method to run next, and restocking stays true until RestockFinished ends the last leg. The
 * shows are routines that wait on the clock instead, so they run alongside a round. Both work on
 * the same list of item instances, which the rounds fill and the idle hints read.
 */
#pragma once

#include "activities/recycling/RecycleItemType.h"
#include "engine/events/Delegate.h"
#include "engine/math/Random.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/rails/TrainRails.h"

class Animator;
class Camera;
class Cart;
class ConfettiCelebration;
class DragAndDropController;
class DynamicCamera;
class JourneyController;
class JourneyExpressionController;
class TrainCharacter;
class TrainMovementController;
// A scoped enum declared without a type has int beneath it, so ChangeExpression can take it by
// value here without its enumerators being known.
enum class ExpressionRequest;
// clang-format off
namespace Cindergrove::Scripts::Carts { class CartController; }
namespace Cindergrove::Scripts::Interactions { class IContainer; class ItemContainer; class RecycleDraggableObject; class RecyclingBin; }
namespace Pellimore::Services::Input { class MultiTouchInputService; }
// clang-format on

/// Grubbin's yard. The child sorts his rubbish into the bins, level by level; he fetches more whenever his cart is
/// empty, and a full score at the top level sets the upcycling machine going.
class RecycleActivityController : public SceneComponent {
public:
    using RecyclingBin = Cindergrove::Scripts::Interactions::RecyclingBin;
    using RecycleDraggableObject = Cindergrove::Scripts::Interactions::RecycleDraggableObject;

    static void Describe(TypeBuilder<RecycleActivityController>& type);

    void StartActivity();
    void EndActivity();
    /// Opens that bin's lid and closes the others. Unless `initial`, taps then send rubbish there.
    void SetCurrentlyActiveRecyclingContainer(Ref<RecyclingBin> recyclingBin, bool initial);
    void SetDifficulty(int difficulty);
    void RecycleSuccessful();
    void RecycleFailed();
    void UpcycleButtonPressed();
    // The idle hint waits for seven seconds in idleTime, so a call at 6.9 seconds puts it off by
    // another seven.
    void ResetInactivityTimer() { idleTime = 0; }
    // Only raises the flag and moves nothing, so two calls count as one.
    void SetRestockNeeded() { restockNeeded = true; }
    void ObjectDragStarted(int touchIndex, Ref<SceneObject> draggedObject);
    void ObjectDragEnded(int touchIndex, Ref<SceneObject> draggedObject);
    // Any tap counts as play, whichever object it hit.
    void ObjectTapped([[maybe_unused]] Ref<SceneObject> tappedObject) { idleTime = 0; }

    /// A bin has swallowed it.
    void RemoveRecyclingItemInstance(Ref<RecycleDraggableObject> item);
    // The parent that a bin gives to a piece it throws out. The landing spot is local to it, with
    // x between -2 and 2 and the other axes at zero.
    Ref<Transform> RejectedTrashHolder() const { return rejectedTrashHolder; }

private:
    using CartController = Cindergrove::Scripts::Carts::CartController;
    using ItemContainer = Cindergrove::Scripts::Interactions::ItemContainer;
    using MultiTouchInputService = Pellimore::Services::Input::MultiTouchInputService;

    void OnStarted() override;
    void OnFrame() override;
    void CartArrived(int cartIndex, Ref<Cart> cart);
    void HoverBins();
    void SetUpLevel(int bins, int points);
    // Whichever show holds the engine relies on a later step to release it. The machine show holds
    // it in its first part and releases it in its second.
    void HoldChildsEngine() const;
    void ReleaseChildsEngine() const;
    void MoveCamera(Ref<Transform> stop, float seconds) const;
    void ResumeCamera() const;
    void ChangeExpression(ExpressionRequest expression) const;

    // The yard engine's rounds, in RecycleRestock.cpp.
    void TravelTo(Ref<Transform> destination, Action<> callback);
    void TeleportTo(Ref<Transform> destination);
    void GoForEmptyCart();
    void TakeCartAndGoHome();
    void RestockContainer();
    void GenerateItems(int amount);
    std::vector<AssetRef<ObjectTemplate>> ChooseTemplates(int amount);
    void BringFullCart();
    void DropOffCartAndMoveHome();
    // Arrival callback of the last leg, so the trip to the resting point still counts as
    // restocking.
    void RestockFinished() { restocking = false; }

    // The shows, in RecycleShows.cpp.
    TimedRoutine InitialExperience();
    TimedRoutine IdleSignalRoutine();
    TimedRoutine ItemBeingCreatedAnimation();
    TimedRoutine ItemBeingCreatedAnimation_2ndPart();
    TimedRoutine Celebrate();
    Ref<SceneObject> GenerateUpcycledItem();

    Ref<JourneyExpressionController> journeyExpressionController;
    Ref<JourneyController> journeyController;
    Ref<DragAndDropController> dragAndDropController;
    Ref<MultiTouchInputService> multiTouchInputService;
    Ref<CartController> cartController;
    Ref<Transform> mainCamera;
    Ref<DynamicCamera> dynamicCamera;
    Ref<TrainCharacter> grubbinTrainCharacter;
    Ref<TrainMovementController> grubbinTrainMovementController;
    RailList railSegments;  ///< The yard engine's, from its starting segment on.
    // Each template's prototype must carry a RecycleDraggableObject, because ChooseTemplates reads
    // the type from it without a null check.
    std::vector<AssetRef<ObjectTemplate>> listOfRecyclingItems;
    std::vector<Ref<RecyclingBin>> recyclingBins;  ///< Exactly three.
    Ref<Transform> rejectedTrashHolder;
    std::vector<AssetRef<ObjectTemplate>> rewardObjects;
    Ref<Transform> upcycledItemSpawnPosition;
    Ref<Transform> upcycledItemDropPosition;
    Ref<ConfettiCelebration> confettiCelebration;
    Ref<Animator> recyclingPlantAnimator;
    Ref<Transform> introductoryFirstStop;
    Ref<Transform> itemBeingCreatedFirstStop;
    Ref<Transform> itemBeingCreatedSecondStop;
    Ref<Transform> itemBeingCreatedThirdStop;
    Ref<Transform> itemBeingCreatedFourthStop;
    Ref<Transform> grubbinStartingPoint;
    // A round stops here twice: first to pick up the empty cart, then to leave it full after the
    // visit to the restock point.
    Ref<Transform> grubbinDropOffPoint;
    Ref<Transform> grubbinRestockPoint;
    Ref<Transform> grubbinRestingPoint;

    // GenerateItems appends every new piece, and a bin reports a piece for removal just before
    // destroying it. While the list is empty no idle hint is given.
    std::vector<Ref<RecycleDraggableObject>> listOfCurrentRecyclingItemInstances;
    // Rewards still to be given in this pass. It is refilled from rewardObjects once empty, so
    // three different rewards all appear within the first three machine runs.
    std::vector<AssetRef<ObjectTemplate>> rewardObjectsCurrent;
    Ref<Cart> grubbinsCart;
    Ref<ItemContainer> grubbinsItemContainer;
    Ref<Cindergrove::Scripts::Interactions::IContainer> currentlyActiveRecyclingContainer;
    // Must be set before the yard engine is sent anywhere, since TravelTo and TeleportTo
    // dereference it to find their target.
    std::shared_ptr<RailList> grubbinsRails;
    RandomSource rnd;
    bool restockNeeded = false;
    bool restocking = false;
    // The greeting sets this when it holds the child's engine and does not clear it itself, so it
    // outlasts that routine.
    bool trainUnableToMove = false;
    // Raised near the end of the first part of the machine show, as the machine's loop begins to
    // sound.
    bool recycleButtonPressable = false;
    bool firstTimeGreet = false;
    int maxDifficulty = 3;
    int currentDifficulty = 1;
    int recycledScore = 0;
    int recycledScoreForNextDifficulty = 1;
    int correctRecycles = 0;  ///< Since the last wrong item or the last surprise.
    // ChooseTemplates lets through only templates of these types. With an empty list nothing
    // passes, and the cart comes back with no new pieces.
    std::vector<RecycleItemType> currentlyActiveRecycleItemTypes;
    float idleTime = 0;  ///< Seconds without play.
    std::vector<int> draggedObjectsIndexList;
};
