/*
 * Declares the owner of the list of piglets in the mud or walking to it, which the counting and
 * the obstacle upkeep both rely on. A pig enters through MakePigGoToInsideMudPoint and leaves
 * through AddedPigToContainer.
 */
#pragma once

#include "activities/piglets/MuddyPiglet.h"
#include "trains/journey/JourneyController.h"
#include "world/steering/AgentBounds.h"

// Declared outside the namespace, so that the members below refer to the global classes.
class OnTouchAnimatorObjectInteraction;
class TrainStopCollider;

namespace Cindergrove::Scripts::Interactions {

/// The mud field: it fills with piglets, sends a new one in from behind the tracks whenever one is caught, and lets
/// the engine go on shortly after it stops.
class MudManager : public SceneComponent {
public:
    static void Describe(TypeBuilder<MudManager>& type);

    void HandleTrainEnteredStopRegion();
    void AddedPigToContainer(Ref<MuddyPiglet> pigAdded);
    void MakePigGoToInsideMudPoint(Ref<PigManager> pig, bool isFromDropping);
    /// None when there are no mud points.
    Ref<Transform> GetInsideMudPoint(Vec3 pigPosition, bool needClosest);
    void SetNewPig(Ref<PigManager> pig);
    // The counterpart of SetNewPig: makes the piglets already there avoid the newcomer.
    void UpdateOldPigsObstacles(Ref<PigManager> newPigAdded);
    void RemovePigFromOtherPigsObstacles(Ref<MuddyPiglet> pigToRemove);
    void CleanPigObstacles(Ref<MuddyPiglet> pigToRemove);
    void RespawnAPigBehindTracks();
    // Both bounds must be set before these two tests are called, as neither checks for null.
    bool IsInsideMudBounds(Vec3 position) const { return agentBoundsInsideMud->Contains(position); }
    bool IsOutsideMudBounds(Vec3 position) const { return agentBoundsOutsideMud->Contains(position); }

    Ref<AgentBounds> AgentBoundsInsideMud() const { return agentBoundsInsideMud; }
    Ref<AgentBounds> AgentBoundsOutsideMud() const { return agentBoundsOutsideMud; }
    // A reference to the live list, which changes when piglets are caught or sent in; copy it
    // before a loop that may cause either.
    const std::vector<Ref<MuddyPiglet>>& MuddyPiglets() const { return muddyPiglets; }

private:
    void OnStarted() override;

    TimedRoutine RespawnPigs();
    TimedRoutine AllowTrainAfter(float seconds);
    // May give null, which its callers check for.
    Ref<PigManager> MakePig(Transform& place);
    void AvoidEngine(Ref<PigManager> pig) const;
    void Enlist(Ref<MuddyPiglet> pig);

    Ref<JourneyController> journeyController;
    std::vector<Ref<Transform>> respawnPoints;
    Ref<Transform> respawnPointBehindTracks;
    // Reordered and pruned by GetInsideMudPoint, so an index into it does not stay with one point.
    std::vector<Ref<Transform>> insideMudPoints;
    // The level below which a catch brings a replacement. The number at the start follows from
    // respawnPoints instead.
    int muddyPigsDesiredInScene = 9;
    AssetRef<ObjectTemplate> pigTemplate;
    Ref<TrainStopCollider> trainStopCollider;
    Ref<AgentBounds> agentBoundsInsideMud;
    Ref<AgentBounds> agentBoundsOutsideMud;
    Ref<OnTouchAnimatorObjectInteraction> hayInteraction;
    std::vector<Ref<MuddyPiglet>> muddyPiglets;
};

class MudManagerInstaller : public NeighbourInstaller<MudManager> {};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::MudManager;
using Cindergrove::Scripts::Interactions::MudManagerInstaller;
