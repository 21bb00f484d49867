#pragma once

#include "core/EventSlot.h"
#include "engine/scene/SceneComponent.h"

class ColliderTriggerObject;
class InteractiveObject;

/// Base of everything in a scene that happens when it is tapped, driven into, or set off by another interaction.
class InteractionBase : public SceneComponent {
public:
    static void Describe(TypeBuilder<InteractionBase>& type);

    IEventRegister<>& Started() { return started; }
    IEventRegister<>& Finished() { return finished; }

    /// Each kind overrides this, and raises `started` and `finished` itself.
    virtual void Trigger() { throw std::logic_error("Trigger is not implemented"); }

protected:
    /// Wires the sources below to `Trigger`. An override that does not call it has none.
    void OnCreated() override;
    /// The part of that wiring for other interactions' `Started` and `Finished`, for an override that keeps only it.
    void ListenToOtherInteractions();

    EventSlot<> started;
    EventSlot<> finished;

    Ref<InteractiveObject> interactiveObject;
    Ref<ColliderTriggerObject> colliderTriggerObject;
    Ref<InteractionBase> incidentalStartedTrigger;
    Ref<InteractionBase> incidentalFinshedTrigger;
};

/// Marks the interaction that has the engine say a line. A cart's container triggers the one beside it.
class IVoiceInteraction {
public:
    virtual ~IVoiceInteraction() = default;
};
