/*
 * Steers the journey's engine from places in the scene: where it looks, and which face it wears.
 * Looks are requested once, on entering a zone or on a trigger, and carry their own duration. The
 * face is instead worked out on each frame spent in the zone, from the engine's speed, and passed
 * on only when it differs from the last one requested here.
 */
#include "world/interactions/EngineAreaInteractions.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "trains/character/TrainCharacter.h"
#include "trains/face/LookingController.h"
#include "trains/journey/JourneyController.h"

void LookAtSceneItemInteraction::Describe(TypeBuilder<LookAtSceneItemInteraction>& type) {
    type.Inject(&LookAtSceneItemInteraction::journeyController);
    type.Field("transformToLookAt", &LookAtSceneItemInteraction::transformToLookAt);
    type.Field("durationToLookAt", &LookAtSceneItemInteraction::durationToLookAt);
}

void LookAtSceneItemInteraction::OnZoneEnter(Collider& other) {
    Log::Info("{} entered the look-at area {}", other.GetObject().Name(), GetObject().Name());
    // The collider serves only for the log. The engine that turns its head is the one the journey
    // controller holds at this moment, so it is fetched at each entry and not kept.
    journeyController->GetTrainCharacter()->GetLookingController()->SetTemporaryObjectOfInterest(transformToLookAt,
                                                                                                 durationToLookAt);
}

// Leaving calls nothing off: the look was requested for a number of seconds, not for the stay in
// the zone.
void LookAtSceneItemInteraction::OnZoneExit(Collider& other) {
    Log::Info("{} left the look-at area {}", other.GetObject().Name(), GetObject().Name());
}

void LookAtSceneItemInteractionWithBase::Describe(TypeBuilder<LookAtSceneItemInteractionWithBase>& type) {
    type.Base<InteractionBase>();
    type.Inject(&LookAtSceneItemInteractionWithBase::journeyController);
    type.Field("transformToLookAt", &LookAtSceneItemInteractionWithBase::transformToLookAt);
    type.Field("durationToLookAt", &LookAtSceneItemInteractionWithBase::durationToLookAt);
}

void LookAtSceneItemInteractionWithBase::OnStarted() {
    // Filled in once, at the start, so the look goes to the camera that is the main one then.
    if (!transformToLookAt) transformToLookAt = Camera::Main()->GetTransform();
}

void LookAtSceneItemInteractionWithBase::Trigger() {
    journeyController->GetTrainCharacter()->GetLookingController()->SetTemporaryObjectOfInterest(transformToLookAt,
                                                                                                 durationToLookAt);
}

void ControlExpressionInTriggerArea::Describe(TypeBuilder<ControlExpressionInTriggerArea>& type) {
    type.Inject(&ControlExpressionInTriggerArea::journeyController);
    type.Inject(&ControlExpressionInTriggerArea::journeyExpressionController);
    type.Field("expressionToPutOn", &ControlExpressionInTriggerArea::expressionToPutOn);
    type.Field("defaultExpression", &ControlExpressionInTriggerArea::defaultExpression);
    type.Field("speedActivationLimit", &ControlExpressionInTriggerArea::speedActivationLimit);
    type.Property("triggerAreaEntered", &ControlExpressionInTriggerArea::triggerAreaEntered);
    type.Property("lastExpressionRequest", &ControlExpressionInTriggerArea::lastExpressionRequest);
}

void ControlExpressionInTriggerArea::OnFrame() {
    if (!triggerAreaEntered) return;
    // Exactly at the limit still counts as slow. With a limit of 5, a speed of 5 gives the default
    // face and 5.1 the other; a negative speed, being below a positive limit, gives the default.
    const bool isFast = journeyController->GetTrainCharacter()->CurrentSpeed() > speedActivationLimit;
    const ExpressionRequest wanted = isFast ? expressionToPutOn : defaultExpression;
    // Keeps the voice side from getting the same request on every frame. As the last request
    // begins as Default, a slow first entry with the default settings requests nothing.
    if (wanted == lastExpressionRequest) return;
    journeyExpressionController->ChangeExpression(wanted);
    lastExpressionRequest = wanted;
}
