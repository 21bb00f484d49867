/*
 * After a delay, gathers the scene's clothes points and fills the stall points with items made
 * from the templates. Each item is told of those clothes points, which is how a drag can find a
 * passenger to dress. Taking an item off a stall point raises its detach event, and the handler
 * puts the next one there.
 */
#include "world/clothing/ClothesStall.h"

#include "core/utils/ListUtils.h"
#include "core/utils/Utils.h"
#include "engine/scene/Scene.h"
#include "trains/journey/JourneyController.h"

void ClothesStall::Describe(TypeBuilder<ClothesStall>& type) {
    type.Inject(&ClothesStall::journeyController);
    type.Field("stallClothesAttachPoints", &ClothesStall::stallClothesAttachPoints);
    type.Field("clothesTemplates", &ClothesStall::clothesTemplates);
    type.Field("timeBeforeSearchAttachpoints", &ClothesStall::timeBeforeSearchAttachpoints);
    type.Field("platformPeopleRespawner", &ClothesStall::platformPeopleRespawner);
}

void ClothesStall::OnStarted() {
    StartRoutine(Utils::DoAfter(timeBeforeSearchAttachpoints, [this] { Open(); }));
}

void ClothesStall::Open() {
    // Has to come before the loop, which hands this list to the new items. Points that join the
    // scene later are not in it.
    clothesAPs = Scene::FindComponents<ClothesAttachPoint>();
    for (const Ref<AttachPoint>& point : stallClothesAttachPoints) {
        point->OnItemDetached.AddListener({this, &ClothesStall::HandleOnItemDetached});
        RespawnClothing(point);
    }
}

void ClothesStall::RespawnClothing(Ref<AttachPoint> stallPoint) {
    const Ref<HumanClothing> clothing = Instantiate<HumanClothing>(Utils::TakeInTurn(clothesTemplates));
    clothing->AttachToPoint(stallPoint);
    clothing->AddAttachPoints(clothesAPs);
}

Ref<ClothesAttachPoint> ClothesStall::GetFirstAvailableAttachPoint() const {
    // Null when no point is available, and also before Open has run.
    return Utils::FirstOrNull(clothesAPs, &AttachPoint::IsAvailable);
}

std::vector<Ref<Human>> ClothesStall::GetNearbyHumans() const {
    return HumansAboardAndWaiting(*journeyController, platformPeopleRespawner);
}
