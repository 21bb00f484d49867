#pragma once

#include "input/interactions/InteractionBase.h"
#include "trains/voice/JourneyExpressionController.h"

class JourneyController;

/// Has the engine turn its head to something while the engine passes through the zone.
class LookAtSceneItemInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<LookAtSceneItemInteraction>& type);

private:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

    Ref<JourneyController> journeyController;
    Ref<Transform> transformToLookAt;
    float durationToLookAt = 5;  ///< Seconds.
};

/// The same, as an interaction. Without a target the engine looks at the child.
class LookAtSceneItemInteractionWithBase : public InteractionBase {
public:
    static void Describe(TypeBuilder<LookAtSceneItemInteractionWithBase>& type);

    void Trigger() override;

private:
    void OnStarted() override;

    Ref<JourneyController> journeyController;
    Ref<Transform> transformToLookAt;
    float durationToLookAt = 5;  ///< Seconds.
};

/// Gives the engine a face while it is in the zone: one when fast, another when slow or backwards.
class ControlExpressionInTriggerArea : public SceneComponent {
public:
    static void Describe(TypeBuilder<ControlExpressionInTriggerArea>& type);

private:
    void OnZoneEnter(Collider&) override { triggerAreaEntered = true; }
    void OnZoneExit(Collider&) override { triggerAreaEntered = false; }
    void OnFrame() override;

    Ref<JourneyController> journeyController;
    Ref<JourneyExpressionController> journeyExpressionController;
    ExpressionRequest expressionToPutOn = ExpressionRequest::Surprised;
    ExpressionRequest defaultExpression = ExpressionRequest::Default;
    float speedActivationLimit = 5;
    bool triggerAreaEntered = false;
    ExpressionRequest lastExpressionRequest = ExpressionRequest::Default;
};
