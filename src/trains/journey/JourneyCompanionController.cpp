/*
 * Spawns a companion engine and steers it along its own rails beside the leading train. The first
 * controller instantiates it and hands one rail list to both the follower and the movement
 * controller. From then on the follower changes only the speed each frame, and the movement
 * controller holds that speed.
 */
#include "trains/journey/JourneyCompanionController.h"

#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/character/TrainCharacter.h"
#include "trains/movement/TrainMovementController.h"

void JourneyCompanionController::Describe(TypeBuilder<JourneyCompanionController>& type) {
    type.Field("characterData", &JourneyCompanionController::characterData);
    type.Field("railSegments", &JourneyCompanionController::railSegments);
}

// Without character data there is no companion and nothing else happens. With it, the rail list
// needs at least one entry, because at(0) throws on an empty one.
void JourneyCompanionController::Initialize(Ref<TrainCharacter> trainToFollow) {
    if (!characterData) return;
    // A copy on the heap, so later changes to the field don't reach a companion that is already
    // running.
    const auto rails = std::make_shared<RailList>(railSegments);
    const Ref<SceneObject> companion = Instantiate(characterData->trainTemplate);
    companion->AddComponent<TrainCharacterFollowerController>()->SetupFollowerController(rails, trainToFollow);
    companion->GetComponent<TrainMovementController>()->Setup(rails, rails->at(0), 0);
}

void TrainCharacterFollowerController::Describe(TypeBuilder<TrainCharacterFollowerController>& type) {
    type.Field("offsetFromMainTrain", &TrainCharacterFollowerController::offsetFromMainTrain);
    type.Field("minDistance", &TrainCharacterFollowerController::minDistance);
}

void TrainCharacterFollowerController::SetupFollowerController(std::shared_ptr<RailList> rails,
                                                               Ref<TrainCharacter> leader) {
    railSegments = std::move(rails);
    trainToFollow = leader;
    movementController = GetComponent<TrainMovementController>();
    // Set last, since OnFrame uses the three references above without checking them.
    initialized = true;
}

void TrainCharacterFollowerController::OnFrame() {
    if (!initialized) return;
    const Transform& leader = trainToFollow->GetTransform();
    // With the leader at x 10 facing along x and an offset of 2, the companion aims for the rail
    // point closest to x 12.
    const Vec3 ahead = leader.Position() + leader.Forward() * offsetFromMainTrain;
    const Vec3 toTarget = TrainRails::ClosestPointInRails(*railSegments, ahead).point - GetTransform().Position();

    TrainMovementController& train = *movementController;
    if (Length(toTarget) > minDistance) {
        // A target less than 90 degrees off the nose adds speed, any other takes it away, so the
        // companion can also back up to its place.
        const float way = Angle(GetTransform().Forward(), Normalized(toTarget)) < 90 ? 1 : -1;
        train.CurrentSpeed += way * train.MaxAcceleration() * Time::DeltaTime();
    } else {
        // Braking scales the speed: a force of 2 and a frame of 0.02 s leave 96 percent of it.
        train.CurrentSpeed *= 1 - Time::DeltaTime() * train.BreakingForce();
    }
}
