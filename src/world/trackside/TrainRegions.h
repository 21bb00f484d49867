#pragma once

#include "core/data/CharacterData.h"
#include "input/interactions/InteractionBase.h"

class JourneyController;
class TrainStopCollider;

/// Whether the chosen engine is like that.
bool SelectedCharacterHasTrait(const AssetRef<Trait>& trait);

/// A stretch that gives a moving engine a push forward as it enters.
class SpeedUpInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<SpeedUpInteraction>& type);

private:
    void OnZoneEnter(Collider& other) override;

    Ref<JourneyController> journeyController;
    float speedUpBySpeed = 20;
};

/// A stretch where an engine of one kind slows down by itself, going forward, to a speed it likes.
class TrainBreakByTraitRegion : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainBreakByTraitRegion>& type);

private:
    void OnZoneStay(Collider&) override;

    Ref<JourneyController> journeyController;
    AssetRef<Trait> activatedByTrait;
    float MaxSpeed = 8;
    float BreakForce = 5;  ///< Taken off the speed at each physics step.
};

/// Gives a held train back to the child.
class TrainStopInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<TrainStopInteraction>& type);

    void Trigger() override;

private:
    Ref<TrainStopCollider> trainStopCollider;
};
