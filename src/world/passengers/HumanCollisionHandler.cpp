/*
 * Remembers the collider of a passenger who comes close and raises OnHumanCollision once this
 * passenger is idle, provided that someone is still close by then.
 */
#include "world/passengers/HumanCollisionHandler.h"

#include "engine/physics/Collider.h"

void HumanCollisionHandler::Describe(TypeBuilder<HumanCollisionHandler>& type) {
    type.Field("fleeDistance", &HumanCollisionHandler::fleeDistance);
}

void HumanCollisionHandler::OnZoneEnter(Collider& other) {
    const Ref<Human> otherHuman = other.GetComponent<Human>();
    if (ShouldIgnoreCollisions || !otherHuman || otherHuman == thisHuman) return;
    crowdingHuman = other;
    // Checked when it runs, not when it is queued: the other may leave during the wait for idle.
    const auto report = [this, otherHuman] {
        if (crowdingHuman && ShouldFleeOnCollision(otherHuman)) OnHumanCollision.Invoke(otherHuman);
    };
    thisHuman->WhenIdle({this, report});
}

void HumanCollisionHandler::OnZoneExit(Collider& other) {
    if (crowdingHuman == &other) crowdingHuman = nullptr;
}
