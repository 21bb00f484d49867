#pragma once

#include "core/EventSlot.h"
#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

class IJourneyView;

/// What the two kinds of engine zone share. Their events carry the zone's object and the engine's.
class EngineZone : public SceneComponent {
public:
    using Passage = EventSlot<Ref<SceneObject>, Ref<SceneObject>>;

    static void Describe(TypeBuilder<EngineZone>& type);

    IEventRegister<Ref<SceneObject>, Ref<SceneObject>>& ColliderEntered() { return colliderEntered; }
    IEventRegister<Ref<SceneObject>, Ref<SceneObject>>& ColliderExited() { return colliderExited; }

private:
    virtual bool Admits(const Transform& engine) const = 0;

    void OnCreated() override;
    void OnZoneEnter(Collider& other) override { Report(colliderEntered, other); }
    void OnZoneExit(Collider& other) override { Report(colliderExited, other); }
    void Report(Passage& passage, Collider& other);

    Ref<IJourneyView> journeyController;
    Passage colliderEntered;
    Passage colliderExited;
    SceneEvent<> colliderEnter;
    SceneEvent<> colliderExit;
};

/// Reports the journey's engine entering and leaving, and nothing else.
class ColliderTriggerObject : public EngineZone {
    bool Admits(const Transform&) const override { return true; }
};

/// The same, but only while the engine faces the way that the zone does.
class DirectionalColliderTriggerObject : public EngineZone {
    bool Admits(const Transform& engine) const override { return Dot(GetTransform().Forward(), engine.Forward()) > 0; }
};

/// Reports any collider.
class OnZoneEvent : public SceneComponent {
public:
    static void Describe(TypeBuilder<OnZoneEvent>& type);

private:
    void OnZoneEnter(Collider&) override { OnZoneEnterEvent.Invoke(); }
    void OnZoneStay(Collider&) override { OnZoneStayEvent.Invoke(); }
    void OnZoneExit(Collider&) override { OnZoneExitEvent.Invoke(); }

    SceneEvent<> OnZoneEnterEvent;
    SceneEvent<> OnZoneStayEvent;
    SceneEvent<> OnZoneExitEvent;
};
