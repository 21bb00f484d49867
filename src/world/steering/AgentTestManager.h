/*
 * On start it sends the listed animals wandering at the slower pace, then sets one running after
 * another; their own frame updates do the rest.
 */
#pragma once

#include "world/steering/AnimalSteeredObject.h"

namespace AISteeringSystem {

/// Sets a pen of animals going: all wander, and one chases another.
class AgentTestManager : public SceneComponent {
public:
    static void Describe(TypeBuilder<AgentTestManager>& type) {
        type.Field("agents", &AgentTestManager::agents);
        type.Field("fleeAgent", &AgentTestManager::fleeAgent);
        type.Field("seekAgent", &AgentTestManager::seekAgent);
    }

private:
    void OnStarted() override {
        for (const Ref<AnimalSteeredObject>& animal : agents) animal->Wander(false);
        // Comes after the loop so that the chase wins if `seekAgent` is also listed in `agents`.
        // The target is a transform whose position is read at each update, so the chaser follows
        // it as it moves.
        seekAgent->Seek(fleeAgent->GetTransform(), true);
    }

    std::vector<Ref<AnimalSteeredObject>> agents;
    Ref<AnimalSteeredObject> fleeAgent;
    Ref<AnimalSteeredObject> seekAgent;
};

}  // namespace AISteeringSystem

using AISteeringSystem::AgentTestManager;
