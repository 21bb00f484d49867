#pragma once

#include "world/steering/SteeredAiAgent.h"

namespace AISteeringSystem {

/// What an animal's own code tells its steered agent. Enabled, it steers the agent every frame; an agent without
/// bounds stands still.
class AnimalSteeredObject : public SceneComponent {
public:
    static void Describe(TypeBuilder<AnimalSteeredObject>& type);

    Ref<SteeredAiAgent> AiAgent() const { return agent; }

    void Wander(bool doRun);
    void Seek(Ref<Transform> target, bool doRun);
    void Flee(Ref<Transform> target, float safeDistance, bool doRun);
    void StopStates();

private:
    static constexpr float RunningSpeed = 5;
    static constexpr float WanderingSpeed = 3;
    static constexpr float WalkingSpeed = 2;

    void OnFrame() override;
    /// Starts afresh from where the object stands, whoever moved it.
    void Restart(Vec3 from);

    Ref<SteeredAiAgent> agent;
};

}  // namespace AISteeringSystem

using AISteeringSystem::AnimalSteeredObject;
