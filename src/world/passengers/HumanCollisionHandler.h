#pragma once

#include "world/passengers/Human.h"

/// Reports another passenger who crowds this one, as soon as this one is idle.
class HumanCollisionHandler : public SceneComponent {
public:
    static void Describe(TypeBuilder<HumanCollisionHandler>& type);

    bool ShouldIgnoreCollisions = false;
    Event<Ref<Human>> OnHumanCollision;

protected:
    virtual bool ShouldFleeOnCollision(Ref<Human>) const { return true; }

private:
    void OnCreated() override { thisHuman = GetComponent<Human>(); }
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    float fleeDistance = 1.5f;
    Ref<Collider> crowdingHuman;
    Ref<Human> thisHuman;
};
