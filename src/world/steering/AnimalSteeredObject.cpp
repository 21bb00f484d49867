/*
 * Turns an animal's orders into settings on its steered agent. Each moving order first restarts
 * the agent at rest from a transform's position, then sets the target, behaviour and top speed,
 * and `OnFrame` carries the order out from then on.
 */
#include "world/steering/AnimalSteeredObject.h"

namespace AISteeringSystem {

void AnimalSteeredObject::Describe(TypeBuilder<AnimalSteeredObject>& type) {
    type.Field("agent", &AnimalSteeredObject::agent);
}

void AnimalSteeredObject::Restart(Vec3 from) {
    agent->Setup();
    // The agent keeps its own position and writes it to the transform on each update, so without
    // this it would jump back to where it last steered itself.
    agent->ResetVelocityAndPosition({}, from);
}

void AnimalSteeredObject::Wander(bool doRun) {
    Restart(agent->GetTransform().Position());
    agent->Behavior = AiAgent::SteeringBehavior::Wander;
    agent->MaxSpeed = doRun ? RunningSpeed : WanderingSpeed;
}

void AnimalSteeredObject::Seek(Ref<Transform> target, bool doRun) {
    Restart(GetTransform().Position());
    agent->SeekTarget = target;
    agent->Behavior = AiAgent::SteeringBehavior::Seek;
    agent->MaxSpeed = doRun ? RunningSpeed : WalkingSpeed;
}

void AnimalSteeredObject::Flee(Ref<Transform> target, float safeDistance, bool doRun) {
    Restart(GetTransform().Position());
    agent->FleeTarget = target;
    // Beyond this distance the agent wanders, still at the speed set below.
    agent->FleeDistance = safeDistance;
    agent->Behavior = AiAgent::SteeringBehavior::Flee;
    agent->MaxSpeed = doRun ? RunningSpeed : WalkingSpeed;
}

void AnimalSteeredObject::StopStates() {
    agent->ResetVelocityAndPosition({}, agent->GetTransform().Position());
    agent->SeekTarget = nullptr;
    agent->FleeTarget = nullptr;
    agent->Behavior = AiAgent::SteeringBehavior::None;
}

void AnimalSteeredObject::OnFrame() {
    if (!agent) return;
    // Must come before the update, which reads the target's position without a check.
    if (!agent->SeekTarget && agent->Behavior == AiAgent::SteeringBehavior::Seek)
        agent->Behavior = AiAgent::SteeringBehavior::None;
    // The agent's update dereferences `Bounds` unless told to ignore them, so an agent without any
    // is not updated.
    if (agent->Bounds) agent->UpdateBehavior();
}

}  // namespace AISteeringSystem
