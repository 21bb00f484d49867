/*
 * Runs a demo train over the track being built. Start spawns the train, sets it on the first piece
 * and then subscribes to three sources: the way forward drives the sounds, a lost rail or a
 * cleared track leads to ResetTrain, and a timer changes the aimed direction. All of them act
 * through movementController, which SpawnTrain fills and which stays empty until then.
 */
#include "creator/train/JourneyMakerTrain.h"

#include "core/context/GameContext.h"
#include "creator/builder/JourneyMaker.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/routines/FrameStreams.h"
#include "engine/routines/Waits.h"
#include "trains/character/MovementLoopPlayer.h"
#include "trains/character/SteamEmitter.h"
#include "trains/character/TrainCharacter.h"
#include "trains/character/TrainSpawner.h"
#include "trains/face/FaceProjection.h"
#include "trains/face/SideSkewProjection.h"
#include "trains/movement/TrainMovementController.h"

namespace {

constexpr float Speed = 6;
constexpr float ChoiceSeconds = 3;
constexpr float SwayDegrees = 25;

// A train that lacks the component is left as it is.
template <class T>
void Disable(SceneObject& train) {
    if (const Ref<T> component = train.GetComponent<T>()) component->SetEnabled(false);
}

}  // namespace

void JourneyMakerTrain::Describe(TypeBuilder<JourneyMakerTrain>& type) {
    using Self = JourneyMakerTrain;
    type.Field("journeyMaker", &Self::journeyMaker);
    type.Field("defaultCharacterData", &Self::defaultCharacterData);
    type.Field("trainSpawner", &Self::trainSpawner);
    type.Field("trainMovementSound", &Self::trainMovementSound);
    type.Field("trainStuckSound", &Self::trainStuckSound);
    type.Property("movementController", &Self::movementController);
    type.Operation("ResetTrain", &Self::ResetTrain);
}

TimedRoutine JourneyMakerTrain::Start() {
    const AssetRef<CharacterData> character =
        GameContext::SelectedCharacter() ? GameContext::SelectedCharacter() : defaultCharacterData;
    // The track is read after this wait, so pieces laid in the meantime are already in the list.
    // OnFrame may run before the train exists, hence its check.
    co_await NextFrame();
    SpawnTrain(character);
    const std::shared_ptr<RailList>& rails = journeyMaker->RailSegments();
    // The last argument is the one ResetTrain fills with a rail point's t, so the train starts at
    // t = 0.5 of the first piece.
    if (!rails->empty()) movementController->Setup(rails, rails->front(), 0.5f);

    movementController->AvailableWayForward.Subscribe({this, &JourneyMakerTrain::CanMoveForward});
    const Ref<TrainMovementController> controller = movementController;
    // Merges two reasons to reset. Each frame in which the train has no current rail yields an
    // empty suggestion, repeated until Setup gives it one; clearing the track passes on the piece
    // that came with the event.
    Streams::EveryFrame()
        .Where([controller](std::int64_t) { return controller && !controller->CurrentRailSegment(); })
        .Select([](std::int64_t) { return Ref<TrainRails>(); })
        .Merge(journeyMaker->WasCleared())
        .Subscribe({this, [this](const Ref<TrainRails>& suggestion) { ResetTrain(suggestion); }});

    // Straight ahead, or 25 degrees to either side around the up axis.
    const std::array<Vec3, 3> directions{Axis::Forward, AngleAxis(SwayDegrees, Axis::Up) * Axis::Forward,
                                         AngleAxis(-SwayDegrees, Axis::Up) * Axis::Forward};
    // Each draw is independent, so the same direction may come up twice running.
    Streams::Interval(ChoiceSeconds).Subscribe({this, [this, directions](std::int64_t) {
                                                    if (movementController) {
                                                        movementController->SetAimedDirection(
                                                            directions.at(Random::Range(0, int(directions.size()))));
                                                    }
                                                }});
    SceneObject& train = movementController->GetObject();
    // As triggers, the colliders still report contacts but push nothing.
    for (const Ref<Collider>& collider : train.GetComponentsInChildren<Collider>()) collider->SetTrigger(true);
    for (const Ref<SteamEmitter>& steam : train.GetComponentsInChildren<SteamEmitter>()) steam->SetEnabled(false);
}

// The spawned train must carry a TrainMovementController, since Start uses it right afterwards
// without a check.
void JourneyMakerTrain::SpawnTrain(const AssetRef<CharacterData>& character) {
    const Ref<TrainCharacter> train = trainSpawner->SpawnTrain(character, nullptr, false);
    SceneObject& object = train->GetObject();
    object.SetLayer(Layer::Named("InvisibleCollider"));
    Disable<FaceProjection>(object);
    Disable<SideSkewProjection>(object);
    movementController = object.GetComponent<TrainMovementController>();
    Disable<MovementLoopPlayer>(object);
}

void JourneyMakerTrain::OnFrame() {
    // Written every frame, so a speed set elsewhere lasts until the next OnFrame at most.
    if (movementController) movementController->CurrentSpeed = Speed;
}

// Puts the train back on the track: at the start of the suggested piece if there is one, otherwise
// at the rail point closest to where it stands.
void JourneyMakerTrain::ResetTrain(Ref<TrainRails> suggestion) {
    if (!movementController) return;
    const std::shared_ptr<RailList>& rails = journeyMaker->RailSegments();
    // With only permanent pieces left, the train returns to the start of the first one and the
    // suggestion is ignored. The test also holds for an empty list, so the inner check keeps
    // front() from being called on one.
    if (std::ranges::all_of(*rails, [](const Ref<TrainRails>& piece) { return piece->IsPermanent(); })) {
        if (!rails->empty()) movementController->Setup(rails, rails->front(), 0);
        return;
    }
    const Vec3 at = movementController->GetTransform().Position();
    // Only the piece and t are used below, so the point in the middle is left at its default for a
    // suggestion.
    const RailPoint place = suggestion ? RailPoint{suggestion, {}, 0} : TrainRails::ClosestPointInRails(*rails, at);
    movementController->Setup(rails, place.rails, place.t);
    // The position is read again after Setup, because the earlier one tells where the train stood
    // before the reset.
    journeyMaker->Refocus(movementController->GetTransform().Position());
}

void JourneyMakerTrain::CanMoveForward(bool canMove) {
    Log::Info("CanMoveForward: {}", canMove);
    canMove ? PlayMovementSound() : PlayStuckSound();
}

// Stops the other sound before starting its own, as PlayStuckSound does in reverse, so the two do
// not run together. Either sound may be unset and is then skipped.
void JourneyMakerTrain::PlayMovementSound() {
    const Ref<Transform> train = movementController->GetTransform();
    if (trainStuckSound) Audio::Get().StopAt(trainStuckSound->Name(), train);
    if (trainMovementSound) Audio::Get().PlayAt(trainMovementSound->Name(), train);
}

void JourneyMakerTrain::PlayStuckSound() {
    const Ref<Transform> train = movementController->GetTransform();
    if (trainMovementSound) Audio::Get().StopAt(trainMovementSound->Name(), train);
    if (trainStuckSound) Audio::Get().PlayAt(trainStuckSound->Name(), train);
}
