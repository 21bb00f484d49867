#pragma once

#include "engine/scene/loading/ObjectTemplate.h"

class JourneyController;
class JourneyExpressionController;
class PickableItemManager;
class TrainStopCollider;

namespace Cindergrove::Scripts::Interactions {

class Duck;

/// A pond with a mother duck and her ducklings beside it, and rubbish in it. When every piece is in the cart the
/// ducks hop in, the engine dances, and the train may go on.
class DuckPond : public SceneComponent {
public:
    static constexpr const char* TrashTapSound = "cgv_sfx_j2_trash_water_tap";
    static constexpr const char* TrashDragSound = "cgv_sfx_j2_trash_water_drag";

    static void Describe(TypeBuilder<DuckPond>& type);

    bool IsPondClear() const;
    void OnTrashAddedToCart();
    void OnTrashRemovedFromCart();
    void OnTappedTrash(Ref<SceneObject> trash);
    void OnDraggedTrash();

    void RespawnDucks();
    void CheckForPondClear();
    void MakeDucksGoToPond();
    void Celebrate();
    /// Each point once, in a random order; null when all are taken.
    Ref<Transform> GetRespawnPosition() { return TakeRandom(ducklingsRespawnPositions); }
    Ref<Transform> GetPondPosition() { return TakeRandom(ducklingPondPositions); }

private:
    static constexpr int FewestDucklings = 2;
    static constexpr int MostDucklings = 5;
    static constexpr float CelebrateDelay = 1.5f;
    static constexpr float DanceSeconds = 2;

    static Ref<Transform> TakeRandom(std::vector<Ref<Transform>>& points);
    void OnStarted() override { RespawnDucks(); }
    Ref<Duck> Hatch(const AssetRef<ObjectTemplate>& original, Transform& place);
    void EndCelebration();

    Ref<JourneyExpressionController> journeyExpressionController;
    Ref<JourneyController> journeyController;
    Ref<TrainStopCollider> trainStopCollider;
    AssetRef<ObjectTemplate> duckTemplate;
    Ref<Transform> duckRespawnPosition;
    AssetRef<ObjectTemplate> ducklingTemplate;
    std::vector<Ref<Transform>> ducklingsRespawnPositions;  ///< At least five.
    Ref<PickableItemManager> pickableItemManager;
    Ref<Transform> duckPondPosition;
    std::vector<Ref<Transform>> ducklingPondPositions;  ///< One for each duckling and each clearing of the pond.
    int trashAddedToCart = 0;
    Ref<Duck> duck;
    std::vector<Ref<Duck>> ducklings;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::DuckPond;
