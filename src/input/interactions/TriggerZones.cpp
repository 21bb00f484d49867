/*
 * Narrows zone contacts down to the journey's engine, with Admits as the subclass's last word, and
 * raises a code event that in turn raises a scene event. OnZoneEvent skips this filter.
 */
#include "input/interactions/TriggerZones.h"

#include "engine/physics/Collider.h"
#include "input/IJourneyView.h"

void EngineZone::Describe(TypeBuilder<EngineZone>& type) {
    type.InjectOptional(&EngineZone::journeyController);
    type.Field("colliderEnter", &EngineZone::colliderEnter);
    type.Field("colliderExit", &EngineZone::colliderExit);
}

void EngineZone::OnCreated() {
    colliderEntered.AddListener({this, [this] { colliderEnter.Invoke(); }});
    colliderExited.AddListener({this, [this] { colliderExit.Invoke(); }});
}

void EngineZone::Report(Passage& passage, Collider& other) {
    // Asked anew at each contact, so a replaced engine is noticed. Without a controller the engine
    // is null, matches no collider's object, and nothing is reported.
    const Ref<SceneObject> engine = journeyController ? journeyController->EngineObject() : nullptr;
    if (engine == &other.GetObject() && Admits(engine->GetTransform())) passage.Trigger(GetObject(), engine);
}

void OnZoneEvent::Describe(TypeBuilder<OnZoneEvent>& type) {
    type.Field("OnZoneEnterEvent", &OnZoneEvent::OnZoneEnterEvent);
    type.Field("OnZoneStayEvent", &OnZoneEvent::OnZoneStayEvent);
    type.Field("OnZoneExitEvent", &OnZoneEvent::OnZoneExitEvent);
}
