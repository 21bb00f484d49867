/*
 * Builds up the journey when the scene starts: rails first, then the engine, then the carts and
 * everything that follows the engine. What the previous scene wished for comes in through
 * GameContext, and some of those wishes are used up on reading. The carts report back through a
 * callback, so their part may end later than the rest.
 */
#include "core/components/AreaTrigger.h"
#include "core/context/GameContext.h"
#include "core/utils/ListUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "input/dragging/DragAndDropController.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/carts/Cart.h"
#include "trains/carts/CartController.h"
#include "trains/character/TrainCharacter.h"
#include "trains/character/TrainSpawner.h"
#include "trains/controls/TrainCharacterInputController.h"
#include "trains/journey/IHumanInteractionTutorial.h"
#include "trains/journey/JourneyCompanionController.h"
#include "trains/journey/JourneyController.h"
#include "trains/journey/ProxyContainer.h"
#include "trains/movement/TrainMovementController.h"
#include "trains/voice/JourneySoundController.h"

// The order matters. Duplicates go first, because a segment listed twice would be turned twice and
// end up as it was. The rails are turned before the engine is placed on them, and the companion,
// areas and sounds all need the engine.
TimedRoutine JourneyController::Start() {
    constexpr float DressingSeconds = 0.4f;  // Passengers who ride on from the last scene are seated by then.
    CheckForRailsDuplicates();
    FaceTheWayToGo();
    SetupMainTrainCharacter();
    SetupCarts();
    if (journeyCompanionController) journeyCompanionController->Initialize(trainCharacter);
    for (const Ref<AreaTrigger>& area : areaTriggers) area->SetOtherTransform(trainCharacter->GetTransform());
    if (journeySoundController) journeySoundController->Initialize(trainCharacter);

    co_await NextFrame();
    dynamicCamera->ResetCamera();
    co_await Seconds(DressingSeconds);
    CollectClothesAttachPoints();
}

/// A segment keeps its last entry.
void JourneyController::CheckForRailsDuplicates() {
    RailList& rails = *mainCharacterRailSegments;
    // Erases the first match: A, B, A with A reported once becomes B, A.
    for (const Ref<TrainRails>& duplicate : Utils::FindDuplicates(rails))
        rails.erase(std::ranges::find(rails, duplicate));
}

void JourneyController::FaceTheWayToGo() {
    // The return flag is only read, while the right-to-left flag below is cleared as it is read.
    // If both are set, the two turns cancel out, yet reverseJourney stays true and still picks the
    // ending point and the carts.
    reverseJourney = GameContext::ReturnJourney;
    if (reverseJourney) ReverseJourney();
    if (std::exchange(GameContext::RightToLeftStart, false)) ReverseJourney();
}

void JourneyController::SetupMainTrainCharacter() {
    // A character chosen earlier replaces the one set in the scene.
    if (GameContext::SelectedCharacter()) mainCharacterData = GameContext::SelectedCharacter();
    trainCharacter = trainSpawner->SpawnTrain(mainCharacterData, nullptr, true);
    if (mainCharacterData->trainSoundsTemplate) Instantiate(mainCharacterData->trainSoundsTemplate);

    const auto dragInput = trainCharacter->GetObject().AddComponent<TrainCharacterInputController>();
    trainCharacter->trainCharacterInputController = dragInput;
    dragInput->SetupTrainCharacterController(dynamicCamera, cameraFocusPoint, this,
                                             reverseJourney ? endingPointReverse : endingPoint, inputService);

    const RailPoint start = TakeStartingPlace();
    trainCharacter->GetTrainMovementController()->Setup(mainCharacterRailSegments, start.rails, start.t);
}

/// The numbered place that the last scene asked for, which counts only this once, or else the default start.
RailPoint JourneyController::TakeStartingPlace() {
    // Zero stands for no request. With three places, 2 picks index 1 of both lists, while 4 falls
    // through to the default.
    const int number = std::exchange(GameContext::StartingPoint, 0);
    if (number > 0 && number <= std::ssize(StartingPoints)) {
        RailPoint place = TrainRails::ClosestPointInRails(RailSegments(), StartingPoints[number - 1]->Position());
        place.rails = StartingTrainRails.at(number - 1);
        return place;
    }
    // On the way back the last segment is the first to be travelled, and its turned curve now
    // begins at the far end. The rail list must not be empty then, as at() would throw.
    return {.rails = reverseJourney ? RailSegments().at(RailSegments().size() - 1) : startingPoint};
}

void JourneyController::SetupCarts() {
    // The night carts run only on the way back, and only if the scene has them.
    const Ref<CartController> list =
        reverseJourney && nighttimeCartController ? nighttimeCartController : cartController;
    // A switched-off cart list means a train without carts: the callback never runs, OnCartSetted
    // stays silent and the drag targets below aren't set.
    if (!list || !list->GetObject().IsActiveSelf()) return;
    const auto keepCarts = [this](const std::vector<Ref<Cart>>& carts) {
        cartsArray = carts;
        FinishSettingUpCarts();
    };
    list->SetupAllCarts(trainCharacter, trainCharacter->GetTrainMovementController(), {this, keepCarts});
}

void JourneyController::FinishSettingUpCarts() {
    for (const Ref<Cart>& each : cartsArray) {
        // Passes from cart to cart until one has a container. If the second of three is the first
        // with one, `cart` stays at the second and the event fires once.
        if (!cartItemContainer) {
            cart = each;
            cartItemContainer = each->GetComponentInChildren<ItemContainer>();
            if (cartItemContainer) OnCartSetted.Invoke();
        }
        // A coupled cart can be an engine itself, with a face of its own.
        if (const auto coupledEngine = each->GetComponent<TrainCharacter>())
            coupledEngine->SubscribeToExpressionChanges();
        if (humanInteractionTutorial) humanInteractionTutorial->SetFirstHumanInCart();
    }

    const Ref<ProxyContainer> proxy = trainCharacter->proxyContainer;
    if (!dragAndDropController || !proxy) return;
    dragAndDropController->currentlyActiveTargetContainer = proxy->attachedContainer;
    dragAndDropController->trainCharacterContainer = proxy->attachedContainer;
}

void JourneyController::CollectClothesAttachPoints() {
    // Taken from the whole scene, not only the train, and just once: a point created later isn't
    // in the list.
    clothesAttachPoints = Scene::FindComponents<AttachPoint>();
    std::erase_if(clothesAttachPoints, [](Ref<AttachPoint> point) { return !point->IsClothesPoint(); });
}
