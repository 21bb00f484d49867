/*
 * Keeps the mud field stocked and the piglets' obstacle lists in step with who is in it. At the
 * start RespawnPigs fills the field and SetNewPig introduces the piglets to each other. When one
 * is caught, AddedPigToContainer takes it out of the list and out of the others' obstacles, and
 * may send in a replacement. That one walks under wider bounds and becomes a full member on
 * arrival, when SetNewPig and UpdateOldPigsObstacles link it with the rest in both directions.
 */
#include "activities/piglets/MudManager.h"

#include <algorithm>

#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/character/TrainCharacter.h"
#include "trains/stops/TrainStopCollider.h"
#include "world/interactions/AnimatorInteractions.h"
#include "world/steering/AnimalSteeredObject.h"
#include "world/steering/SteeredAiAgent.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

// Piglets in the mud use a shorter avoidance distance than one walking in, 4 against 10.
constexpr float MudAvoidDistance = 4, MudAvoidBuffer = 1.5f;
constexpr float WalkInAvoidDistance = 10, WalkInAvoidBuffer = 2;
constexpr float ReleaseSeconds = 0.5f;

Ref<SteeredAiAgent> AgentOf(const Ref<PigManager>& pig) { return pig->SteeringAgent()->AiAgent(); }

}  // namespace

void MudManager::Describe(TypeBuilder<MudManager>& type) {
    type.Field("journeyController", &MudManager::journeyController);
    type.Field("respawnPoints", &MudManager::respawnPoints);
    type.Field("respawnPointBehindTracks", &MudManager::respawnPointBehindTracks);
    type.Field("insideMudPoints", &MudManager::insideMudPoints);
    type.Field("muddyPigsDesiredInScene", &MudManager::muddyPigsDesiredInScene);
    type.Field("pigTemplate", &MudManager::pigTemplate);
    type.Field("trainStopCollider", &MudManager::trainStopCollider);
    type.Field("agentBoundsInsideMud", &MudManager::agentBoundsInsideMud);
    type.Field("agentBoundsOutsideMud", &MudManager::agentBoundsOutsideMud);
    type.Field("hayInteraction", &MudManager::hayInteraction);
    type.Property("muddyPiglets", &MudManager::muddyPiglets);
    type.Operation("HandleTrainEnteredStopRegion", &MudManager::HandleTrainEnteredStopRegion);
    type.Operation("RespawnAPigBehindTracks", &MudManager::RespawnAPigBehindTracks);
}

void MudManager::OnStarted() { StartRoutine(RespawnPigs()); }

Ref<PigManager> MudManager::MakePig(Transform& place) {
    const Ref<PigManager> pig = Instantiate<PigManager>(pigTemplate, place.Position(), Quat(), GetTransform());
    return pig;
}

// Ignores null and piglets already listed, so a piglet sent to the mud a second time is not
// counted twice.
void MudManager::Enlist(Ref<MuddyPiglet> pig) {
    if (pig && std::ranges::find(muddyPiglets, pig) == muddyPiglets.end()) muddyPiglets.push_back(pig);
}

// Works in two passes. All piglets must be listed before SetNewPig links any of them, or the first
// would miss those made after it.
TimedRoutine MudManager::RespawnPigs() {
    for (const Ref<Transform>& point : respawnPoints) {
        if (!point) continue;
        const Ref<PigManager> pig = MakePig(*point);
        if (!pig) continue;
        Enlist(pig->GetComponentInChildren<MuddyPiglet>());
        // These settings hold until the second pass, where SetNewPig applies them again.
        AgentOf(pig)->Bounds = agentBoundsInsideMud;
        pig->SetCurrentArea(PigManager::PigArea::Mud);
        AgentOf(pig)->AvoidDistance = MudAvoidDistance;
        AgentOf(pig)->AvoidBuffer = MudAvoidBuffer;
    }
    co_await EndOfFrame();
    // Loops over a copy, so a change to muddyPiglets during the calls cannot invalidate the loop.
    for (const Ref<MuddyPiglet>& pig : std::vector(muddyPiglets)) SetNewPig(pig->GetPigManager());
}

// Does nothing when there is no controller, no engine or no obstacle on the engine.
void MudManager::AvoidEngine(Ref<PigManager> pig) const {
    const Ref<TrainCharacter> engine = journeyController ? journeyController->GetTrainCharacter() : nullptr;
    if (engine && engine->GetAgentObstacle()) AgentOf(pig)->AddObstacle(engine->GetAgentObstacle());
}

// Links one way only: this pig learns to avoid the others. For a newcomer, UpdateOldPigsObstacles
// adds the other direction; at the start every piglet passes through here, so both directions
// arise by themselves.
void MudManager::SetNewPig(Ref<PigManager> pig) {
    const Ref<SteeredAiAgent> agent = AgentOf(pig);
    agent->Bounds = agentBoundsInsideMud;
    pig->SetCurrentArea(PigManager::PigArea::Mud);
    agent->AvoidDistance = MudAvoidDistance;
    agent->AvoidBuffer = MudAvoidBuffer;
    AvoidEngine(pig);
    for (const Ref<MuddyPiglet>& other : muddyPiglets) {
        // A piglet that is attached is no obstacle in the mud, so it is left out.
        if (other->GetPigManager() != pig && !other->IsAttached()) agent->AddObstacle(other->SteeringObstacle());
    }
    if (const Ref<MuddyPiglet> behaviour = pig->GetComponentInChildren<MuddyPiglet>()) behaviour->InitPigInMud();
}

void MudManager::HandleTrainEnteredStopRegion() { StartRoutine(AllowTrainAfter(ReleaseSeconds)); }

TimedRoutine MudManager::AllowTrainAfter(float seconds) {
    co_await Seconds(seconds);
    if (trainStopCollider) trainStopCollider->AllowTrainToMove();
}

void MudManager::AddedPigToContainer(Ref<MuddyPiglet> pigAdded) {
    // Removed first, so the caught piglet is neither visited by the obstacle clean-up nor counted
    // below. With nine wanted and nine listed, eight remain and one new piglet is sent; with ten
    // listed, nine remain and none is.
    std::erase(muddyPiglets, pigAdded);
    RemovePigFromOtherPigsObstacles(pigAdded);
    CleanPigObstacles(pigAdded);
    if (int(muddyPiglets.size()) < muddyPigsDesiredInScene) RespawnAPigBehindTracks();
}

void MudManager::RemovePigFromOtherPigsObstacles(Ref<MuddyPiglet> pigToRemove) {
    for (const Ref<MuddyPiglet>& pig : muddyPiglets)
        pig->AIAgentSteering()->RemoveObstacle(pigToRemove->SteeringObstacle());
}

void MudManager::CleanPigObstacles(Ref<MuddyPiglet> pigToRemove) { pigToRemove->AIAgentSteering()->ClearObstacles(); }

void MudManager::RespawnAPigBehindTracks() {
    if (!respawnPointBehindTracks) return;
    const Ref<PigManager> pig = MakePig(*respawnPointBehindTracks);
    if (!pig) return;
    if (hayInteraction) hayInteraction->Trigger();
    // Not draggable during the walk in; the arrival callback in MakePigGoToInsideMudPoint allows
    // it again.
    pig->CanBeDragged = false;
    MakePigGoToInsideMudPoint(pig, false);
}

// Used for newcomers and, with isFromDropping set, for a pig that should head for the nearest mud
// point instead of the next in turn.
void MudManager::MakePigGoToInsideMudPoint(Ref<PigManager> pig, bool isFromDropping) {
    const Ref<SteeredAiAgent> agent = AgentOf(pig);
    // The way in lies outside the mud, so the wider bounds apply until SetNewPig swaps them on
    // arrival.
    agent->Bounds = agentBoundsOutsideMud;
    agent->AvoidDistance = WalkInAvoidDistance;
    agent->AvoidBuffer = WalkInAvoidBuffer;
    AvoidEngine(pig);
    const Ref<Transform> target = GetInsideMudPoint(pig->GetTransform().Position(), isFromDropping);
    const Ref<MuddyPiglet> behaviour = pig->GetComponentInChildren<MuddyPiglet>();
    if (!behaviour) return;
    // Listed before it arrives, so a piglet still on its way counts towards the wanted number and
    // is not replaced twice.
    Enlist(behaviour);
    behaviour->GoToMudPoint(target, [this, pig] {
        // The pig may be gone by the time the walk ends.
        if (!pig) return;
        pig->CanBeDragged = true;
        SetNewPig(pig);
        UpdateOldPigsObstacles(pig);
    });
}

Ref<Transform> MudManager::GetInsideMudPoint(Vec3 pigPosition, bool needClosest) {
    // Drops empty entries for good, so the search and the rotation below meet only real points.
    std::erase(insideMudPoints, nullptr);
    if (insideMudPoints.empty()) return nullptr;
    if (needClosest) {
        return *std::ranges::min_element(insideMudPoints, {}, [&](const Ref<Transform>& point) {
            const Vec3 offset = point->Position() - pigPosition;
            // Squared distance orders the points just as distance does and spares the root.
            return Dot(offset, offset);
        });
    }
    const Ref<Transform> first = insideMudPoints.front();
    // Takes the points in turn: from A, B, C it returns A and leaves B, C, A for the next call.
    // The copy above is needed because the front changes here.
    std::rotate(insideMudPoints.begin(), insideMudPoints.begin() + 1, insideMudPoints.end());
    return first;
}

void MudManager::UpdateOldPigsObstacles(Ref<PigManager> newPigAdded) {
    for (const Ref<MuddyPiglet>& pig : muddyPiglets) {
        if (pig->GetPigManager() != newPigAdded && !pig->IsAttached()) {
            pig->AIAgentSteering()->AddObstacle(newPigAdded->SteeringObstacle());
        }
    }
}

}  // namespace Cindergrove::Scripts::Interactions
