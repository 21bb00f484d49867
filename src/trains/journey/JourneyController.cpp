/*
 * Runs a journey scene once it has started: it edits and turns the rails, moves the camera focus,
 * passes gaze requests to the engine and leads into the next scene. The rail list is shared state,
 * so each change to it is made in place. Reversing changes the curves themselves, and a train
 * already on them must then be placed anew. A handover first loads the thumbnail, then raises an
 * event, and ends in the smoke transition.
 */
#include "trains/journey/JourneyController.h"

#include "core/components/AreaTrigger.h"
#include "core/data/NextSceneData.h"
#include "engine/render/resources/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "input/dragging/DragAndDropController.h"
#include "services/analytics/AnalyticsService.h"
#include "services/backkey/HardwareBackHandler.h"
#include "services/content/ContentAssetLoader.h"
#include "services/content/SmokeTransition.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/carts/Cart.h"
#include "trains/carts/CartController.h"
#include "trains/character/TrainCharacter.h"
#include "trains/character/TrainSpawner.h"
#include "trains/face/LookingController.h"
#include "trains/journey/IHumanInteractionTutorial.h"
#include "trains/journey/JourneyCompanionController.h"
#include "trains/movement/TrainMovementController.h"
#include "trains/voice/JourneySoundController.h"
#include "world/interactions/RaiseEventObjectInteraction.h"

namespace {

/// The same curve, run through the other way.
std::vector<BezierKnot> Reversed(const std::vector<BezierKnot>& knots) {
    // Read back to front, the tangent that led out of a knot now leads into it, so the two swap
    // places and change sign. The half turn about the Y axis makes the knot's rotation face the
    // new way too.
    const Quat halfTurn = FromEuler(0, 180, 0);
    std::vector<BezierKnot> reversed;
    for (auto knot = knots.rbegin(); knot != knots.rend(); ++knot) {
        reversed.push_back({knot->position, -knot->tangentOut, -knot->tangentIn, knot->rotation * halfTurn});
    }
    return reversed;
}

}  // namespace

void JourneyController::Describe(TypeBuilder<JourneyController>& type) {
    using Self = JourneyController;
    type.Priority(StartPriority);
    type.Inject(&Self::inputService);
    type.Inject(&Self::analyticsService);
    // A scene may lack these three, so their users test them for null first.
    type.InjectOptional(&Self::journeySoundController);
    type.InjectOptional(&Self::dragAndDropController);
    type.InjectOptional(&Self::humanInteractionTutorial);

    type.Field("mainCharacterData", &Self::mainCharacterData);
    type.Field("trainSpawner", &Self::trainSpawner);
    type.Field("startingPoint", &Self::startingPoint);
    type.Field("StartingTrainRails", &Self::StartingTrainRails);
    type.Field("StartingPoints", &Self::StartingPoints);
    type.Field("endingPoint", &Self::endingPoint);
    type.Field("endingPointReverse", &Self::endingPointReverse);
    // The setter fills the existing list and leaves the pointer alone. The engine's movement
    // controller holds the same pointer and would otherwise go on with the old list.
    type.Property("mainCharacterRailSegments", &Self::RailSegments,
                  [](Self& self, RailList rails) { *self.mainCharacterRailSegments = std::move(rails); });
    type.Field("dynamicCamera", &Self::dynamicCamera);
    type.Field("cameraFocusPoint", &Self::cameraFocusPoint);
    type.Field("areaTriggers", &Self::areaTriggers);
    type.Field("journeyCompanionController", &Self::journeyCompanionController);
    type.Field("cartController", &Self::cartController);
    type.Field("nighttimeCartController", &Self::nighttimeCartController);
    type.Field("smokeTransition", &Self::smokeTransition);

    type.Property("TrainCharacter", &Self::trainCharacter);
    type.Property("cartsArray", &Self::cartsArray);
    type.Property("CartItemContainer", &Self::cartItemContainer);
    type.Property("reverseJourney", &Self::reverseJourney);
    type.Operation("SetCartEnabled", &Self::SetCartEnabled);
    type.Operation("AddRailSegment", &Self::AddRailSegment);
    type.Operation("RemoveRailSegment", &Self::RemoveRailSegment);
    type.Operation("TurnTrainAround", &Self::TurnTrainAround);
    type.Operation("SetNewCameraFocusPoint", &Self::SetNewCameraFocusPoint);
    type.Operation("ResetCameraFocusPoint", &Self::ResetCameraFocusPoint);
    type.Operation("JourneyNextSceneReached", &Self::JourneyNextSceneReached);
    type.Operation("JourneyNextPartReached", &Self::JourneyNextPartReached);
}

// Null and segments already listed are ignored, so one removal is enough to take a segment out
// again. ReverseJourney turns only what is listed when it runs; a segment added later keeps its
// own direction.
void JourneyController::AddRailSegment(Ref<TrainRails> newSegment) {
    RailList& rails = *mainCharacterRailSegments;
    if (newSegment && std::ranges::find(rails, newSegment) == rails.end()) rails.push_back(newSegment);
}

// A segment that isn't listed changes nothing.
void JourneyController::RemoveRailSegment(Ref<TrainRails> segment) {
    Log::Info("will try to remove train segment: {}", segment ? segment->Name() + " (TrainRails)" : "");
    RailList& rails = *mainCharacterRailSegments;
    const auto found = std::ranges::find(rails, segment);
    if (found == rails.end()) return;
    Log::Info("contains and will be removed");
    rails.erase(found);
}

// Each segment is turned by itself and the order of the list stays, which is why a return journey
// starts on the last entry. Two calls cancel each other out.
void JourneyController::ReverseJourney() {
    for (const Ref<TrainRails>& segment : RailSegments()) segment->SetKnots(Reversed(segment->Knots()));
}

// Stops the train, turns the rails under it and sets it back on them where it stands.
void JourneyController::TurnTrainAround() {
    trainCharacter->SetCurrentSpeed(0);
    ReverseJourney();
    // Looked up only after the turn, because the old place along the curve now means another spot:
    // what was near a segment's start is now near its end.
    const RailPoint place = TrainRails::ClosestPointInRails(RailSegments(), trainCharacter->GetTransform().Position());
    trainCharacter->GetTrainMovementController()->SetPosition(place.rails, place.t);
    for (const Ref<Cart>& coupled : trainCharacter->AttachedCarts()) coupled->FlipCartAround();
}

void JourneyController::SetNewCameraFocusPoint(Ref<CameraFocusPoint> newCameraFocusPoint) {
    dynamicCamera->TargetFocusPoint = newCameraFocusPoint;
}

void JourneyController::JourneyNextSceneReached(AssetRef<NextSceneData> nextSceneData) {
    // Keeps its own copy of nextSceneData, as the thumbnail may arrive after this function has
    // returned.
    const auto handOver = [this, nextSceneData](AssetRef<Sprite> thumbnail) {
        NextPartOfJourneyReached(nextSceneData->nextScene, std::move(thumbnail));
    };
    ContentAssetLoader::LoadAsset<Sprite>(nextSceneData->Thumbnail(), {this, handOver});
}

void JourneyController::NextPartOfJourneyReached(const ContentReference& nextScene, AssetRef<Sprite> loadingIcon) {
    // The flag is set and its old value tested in one step, so a second call leaves before the
    // event. Nothing in this class clears it again.
    if (std::exchange(isHandingOver, true)) return;
    OnJourneyNextPartReached.Invoke();
    if (const auto backHandler = Scene::FindComponent<HardwareBackHandler>())
        backHandler->UnRegisterHardwareButtonListener();
    smokeTransition->TransitionIn(SceneReference(nextScene), std::move(loadingIcon));
}

// Despite the similar name, this neither raises OnJourneyNextPartReached nor changes the scene. On
// the way out it does nothing.
void JourneyController::JourneyNextPartReached() {
    if (reverseJourney) TriggerJourneyEndAnalyticEvent();
}

void JourneyController::TriggerJourneyEndAnalyticEvent() {
    const std::string& scene = Scene::Name();
    const std::size_t prefix = JourneySceneNameStartsWith.size();
    // "Journey-Desert" is sent as "Desert". A name shorter than the prefix, such as "Menu", goes
    // out whole, since substr throws when it starts beyond the end.
    analyticsService->Send("journey_end", "journey_name", scene.size() < prefix ? scene : scene.substr(prefix));
}

// Null before the engine has been spawned, so that a view can ask at any time.
Ref<SceneObject> JourneyController::EngineObject() const {
    return trainCharacter ? &trainCharacter->GetObject() : nullptr;
}

// This and the glance below need the engine to exist already.
void JourneyController::MakeEngineLookAt(Ref<Transform> target) {
    trainCharacter->GetLookingController()->SetObjectOfInterestIndefinitely(target);
}

void JourneyController::MakeEngineGlanceAt(Ref<Transform> target, float seconds) {
    trainCharacter->GetLookingController()->SetTemporaryObjectOfInterest(target, seconds);
}
