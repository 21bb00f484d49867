#pragma once

#include "core/data/CharacterData.h"
#include "engine/events/Event.h"
#include "input/IJourneyView.h"
#include "input/attach/AttachPoint.h"
#include "input/dragging/ItemContainer.h"
#include "trains/rails/TrainRails.h"

class CameraFocusPoint;
class Cart;
class DragAndDropController;
class DynamicCamera;
class IHumanInteractionTutorial;
class JourneyCompanionController;
class JourneySoundController;
class RaiseEventObjectInteraction;
class SmokeTransition;
class Sprite;
class TrainCharacter;
class TrainSpawner;
// clang-format off
namespace CGV::Human { class Human; }
namespace Cindergrove::Data { class NextSceneData; }
namespace Cindergrove::Scripts::Carts { class CartController; }
namespace Pellimore::Services::Input { class MultiTouchInputService; }
namespace Quobbin { class AreaTrigger; }
namespace Services::Analytics { class AnalyticsService; }
// clang-format on

/// The director of a journey scene. It puts the train together, owns the list of rails that the train may use, knows
/// who sits where, and hands over to the next scene.
class JourneyController : public SceneComponent, public IJourneyView {
public:
    /// The engine exists before anything of the default priority starts. What listens for the carts starts sooner.
    static constexpr int StartPriority = -10;
    static constexpr std::string_view JourneySceneNameStartsWith = "Journey-";

    static void Describe(TypeBuilder<JourneyController>& type);

    /// Null until the journey has started.
    Ref<TrainCharacter> GetTrainCharacter() const { return trainCharacter; }
    Ref<DynamicCamera> GetDynamicCamera() const { return dynamicCamera; }
    Ref<CameraFocusPoint> GetCameraFocusPoint() const { return cameraFocusPoint; }
    Ref<JourneyCompanionController> GetJourneyCompanionController() const { return journeyCompanionController; }
    /// Whether this is the way back. Turning the train round does not change it.
    bool IsReverseJourney() const { return reverseJourney; }

    // The carts arrive some frames after the start; until then these find nothing.

    Ref<Cart> GetFirstCart() const { return cartsArray.empty() ? nullptr : cartsArray.front(); }
    /// That of the first cart that has one.
    Ref<ItemContainer> CartItemContainer() const { return cartItemContainer; }
    /// Whether that container takes items.
    void SetCartEnabled(bool enabled);
    // Templates, so that only their callers need to know what a passenger is.
    template <class Passenger = CGV::Human::Human>
    std::vector<Ref<Passenger>> GetHumansAttached() const;
    template <class Passenger = CGV::Human::Human>
    Ref<Passenger> GetHumanAtCartIndex(int apIndex) const {
        return ItemOnSeat(apIndex).As<Passenger>();
    }
    /// The first free seat.
    Ref<AttachPoint> GetAttachPointAvailable() const;
    void AttachHumanToCartAttachPoint(Ref<IAttachable> human);
    void AttachHumanToCartAttachPoint(Ref<IAttachable> human, int apIndex);
    /// All those of the scene, from 0.4 s after the start.
    const std::vector<Ref<AttachPoint>>& ClothesAttachPoints() const { return clothesAttachPoints; }

    const RailList& RailSegments() const { return *mainCharacterRailSegments; }
    void AddRailSegment(Ref<TrainRails> newSegment);
    void RemoveRailSegment(Ref<TrainRails> segment);
    /// Turns every listed segment end for end.
    void ReverseJourney();
    void TurnTrainAround();

    void SetNewCameraFocusPoint(Ref<CameraFocusPoint> newCameraFocusPoint);
    void ResetCameraFocusPoint() { SetNewCameraFocusPoint(cameraFocusPoint); }

    /// Loads the thumbnail, and then hands over.
    void JourneyNextSceneReached(AssetRef<Cindergrove::Data::NextSceneData> nextSceneData);
    /// Only the first call counts.
    void NextPartOfJourneyReached(const ContentReference& nextScene, AssetRef<Sprite> loadingIcon);
    /// Reports the end of a return journey.
    void JourneyNextPartReached();
    void TriggerJourneyEndAnalyticEvent();

    Ref<SceneObject> EngineObject() const override;
    void MakeEngineLookAt(Ref<Transform> target) override;
    void MakeEngineGlanceAt(Ref<Transform> target, float seconds) override;

    /// Once, when a cart with an item container has been coupled.
    Event<> OnCartSetted;
    /// Just before the smoke rolls in.
    Event<> OnJourneyNextPartReached;

private:
    using CartController = Cindergrove::Scripts::Carts::CartController;

    // The start, in JourneyStart.cpp.
    void OnStarted() override { StartRoutine(Start()); }
    TimedRoutine Start();
    void CheckForRailsDuplicates();
    void FaceTheWayToGo();
    void SetupMainTrainCharacter();
    RailPoint TakeStartingPlace();
    void SetupCarts();
    void FinishSettingUpCarts();
    void CollectClothesAttachPoints();

    /// Cart by cart, depth first.
    std::vector<Ref<AttachPoint>> PointsOnCarts() const;
    std::vector<Ref<CartAttachPoint>> Seats() const;
    /// Clothes aside.
    std::vector<Ref<IAttachable>> ItemsAboard() const;
    Ref<IAttachable> ItemOnSeat(int apIndex) const;

    AssetRef<CharacterData> mainCharacterData;  ///< For when none was chosen.
    Ref<TrainSpawner> trainSpawner;
    Ref<TrainRails> startingPoint;
    // The numbered starting places.
    RailList StartingTrainRails;
    std::vector<Ref<Transform>> StartingPoints;
    Ref<RaiseEventObjectInteraction> endingPoint;
    Ref<RaiseEventObjectInteraction> endingPointReverse;
    /// Shared with the engine's rail follower.
    std::shared_ptr<RailList> mainCharacterRailSegments = std::make_shared<RailList>();
    Ref<DynamicCamera> dynamicCamera;
    Ref<CameraFocusPoint> cameraFocusPoint;
    std::vector<Ref<Quobbin::AreaTrigger>> areaTriggers;
    Ref<JourneyCompanionController> journeyCompanionController;
    Ref<CartController> cartController;
    Ref<CartController> nighttimeCartController;
    Ref<SmokeTransition> smokeTransition;

    Ref<JourneySoundController> journeySoundController;
    Ref<Pellimore::Services::Input::MultiTouchInputService> inputService;
    Ref<Services::Analytics::AnalyticsService> analyticsService;
    Ref<DragAndDropController> dragAndDropController;
    Ref<IHumanInteractionTutorial> humanInteractionTutorial;

    Ref<TrainCharacter> trainCharacter;
    std::vector<Ref<Cart>> cartsArray;
    Ref<Cart> cart;
    Ref<ItemContainer> cartItemContainer;
    std::vector<Ref<AttachPoint>> clothesAttachPoints;
    bool reverseJourney = false;
    bool isHandingOver = false;
};

template <class Passenger>
std::vector<Ref<Passenger>> JourneyController::GetHumansAttached() const {
    std::vector<Ref<Passenger>> humans;
    for (const Ref<IAttachable>& item : ItemsAboard()) {
        if (const Ref<Passenger> human = item.As<Passenger>()) humans.push_back(human);
    }
    return humans;
}
