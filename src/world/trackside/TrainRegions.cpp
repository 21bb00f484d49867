/*
 * Zones and an interaction that change how the journey's train moves, with a shared test for a
 * trait of the selected character. The two zones fetch the engine from the journey controller
 * rather than from the collider that set them off. One adds speed once on entry, the other takes
 * speed off repeatedly while something stays inside.
 */
#include "world/trackside/TrainRegions.h"

#include "core/context/GameContext.h"
#include "engine/physics/Collider.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/stops/TrainStopCollider.h"

bool SelectedCharacterHasTrait(const AssetRef<Trait>& trait) {
    const AssetRef<CharacterData>& character = GameContext::SelectedCharacter();
    // With no character selected the answer is false, so effects tied to a trait stay off.
    return character && std::ranges::find(character->Traits(), trait) != character->Traits().end();
}

void SpeedUpInteraction::Describe(TypeBuilder<SpeedUpInteraction>& type) {
    type.Inject(&SpeedUpInteraction::journeyController);
    type.Field("speedUpBySpeed", &SpeedUpInteraction::speedUpBySpeed);
}

void SpeedUpInteraction::OnZoneEnter(Collider& other) {
    Log::Info("{} entered the speed-up area {}", other.GetObject().Name(), GetObject().Name());
    const Ref<TrainCharacter> engine = journeyController->GetTrainCharacter();
    // A standing or reversing engine gets no push.
    if (engine->CurrentSpeed() > 0) engine->GetTrainMovementController()->CurrentSpeed += speedUpBySpeed;
}

void TrainBreakByTraitRegion::Describe(TypeBuilder<TrainBreakByTraitRegion>& type) {
    type.Inject(&TrainBreakByTraitRegion::journeyController);
    type.Field("activatedByTrait", &TrainBreakByTraitRegion::activatedByTrait);
    type.Field("MaxSpeed", &TrainBreakByTraitRegion::MaxSpeed);
    type.Field("BreakForce", &TrainBreakByTraitRegion::BreakForce);
}

void TrainBreakByTraitRegion::OnZoneStay(Collider&) {
    if (!SelectedCharacterHasTrait(activatedByTrait)) return;
    TrainCharacter& engine = *journeyController->GetTrainCharacter();
    // With the defaults, a speed of 20 falls to 15, 10 and then 5 on successive calls, and stays
    // there because 5 is not above 8. Reversing engines are left alone.
    if (engine.CurrentSpeed() >= 0 && engine.CurrentSpeed() > MaxSpeed)
        engine.SetCurrentSpeed(engine.CurrentSpeed() - BreakForce);
}

void TrainStopInteraction::Describe(TypeBuilder<TrainStopInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("trainStopCollider", &TrainStopInteraction::trainStopCollider);
}

void TrainStopInteraction::Trigger() {
    Log::Info("TrainStopInteraction being triggered");
    // The collider does the releasing, so trainStopCollider must be assigned before this is
    // triggered.
    trainStopCollider->AllowTrainToMove();
}
