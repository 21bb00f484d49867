#pragma once

#include "world/clothing/ClothesAttachPoints.h"
#include "world/platforms/PlatformPeopleRespawner.h"

/// Offers clothes, and never runs out: whatever is taken is replaced at once by the next in turn.
class ClothesStall : public SceneComponent {
public:
    static void Describe(TypeBuilder<ClothesStall>& type);

    void RespawnClothing(Ref<AttachPoint> stallPoint);
    Ref<ClothesAttachPoint> GetFirstAvailableAttachPoint() const;
    std::vector<Ref<Human>> GetNearbyHumans() const;

private:
    void OnStarted() override;
    void Open();
    void HandleOnItemDetached(Ref<IAttachable>, Ref<AttachPoint> point) { RespawnClothing(point); }

    Ref<JourneyController> journeyController;
    std::vector<Ref<AttachPoint>> stallClothesAttachPoints;
    std::vector<AssetRef<ObjectTemplate>> clothesTemplates;
    float timeBeforeSearchAttachpoints = 1;
    Ref<PlatformPeopleRespawner> platformPeopleRespawner;  ///< Optional.
    std::vector<Ref<ClothesAttachPoint>> clothesAPs;
};
