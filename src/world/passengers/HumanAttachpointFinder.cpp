/*
 * Waits a set time after the start, then gives the passenger its attach points in two passes: the
 * cart ones as they are found, then the general ones after a filter. The search is not repeated,
 * so a point created later is not added here.
 */
#include "world/passengers/HumanAttachpointFinder.h"

#include "core/utils/Utils.h"
#include "engine/scene/Scene.h"
#include "world/clothing/ClothesAttachPoints.h"

void HumanAttachpointFinder::Describe(TypeBuilder<HumanAttachpointFinder>& type) {
    type.Field("human", &HumanAttachpointFinder::human);
    type.Field("timeBeforeSearchAttachpoints", &HumanAttachpointFinder::timeBeforeSearchAttachpoints);
}

void HumanAttachpointFinder::OnStarted() {
    StartRoutine(Utils::DoAfter(timeBeforeSearchAttachpoints, [this] { FindSeats(); }));
}

void HumanAttachpointFinder::FindSeats() {
    human->AddAttachPoints(Scene::FindComponents<CartAttachPoint>());
    for (const Ref<AttachPoint> point : Scene::FindComponents<AttachPoint>()) {
        // Clothes points come in two kinds, those that say so and those of the stall's own type.
        // Either test is enough to leave one out.
        const bool isForClothes = point->IsClothesPoint() || point.As<ClothStallAttachpoint>();
        // Nobody's hand is a seat: two passengers could end up holding each other.
        if (!isForClothes && !point->GetComponentInParent<Human>()) human->AddAttachPoint(point);
    }
}
