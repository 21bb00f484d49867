#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "world/passengers/Human.h"
#include "world/steering/AiAgent.h"

namespace CGV::Human::AI {

/// Walks a passenger over a navigation mesh, while it is neither in the air nor seated.
class NavmeshAiAgent : public AiAgent {
public:
    static void Describe(TypeBuilder<NavmeshAiAgent>& type);

    Ref<NavMeshAgent> Agent() const { return agent; }

    void Setup() override;
    void Teardown() override;
    void UpdateBehavior() override;
    void Seek(Vec3 point) override { HeadFor(point, false); }
    void Arrive(Vec3 point) override { HeadFor(point, true); }
    void Flee(Vec3 point) override;
    /// With no mesh near the point that it draws, it keeps its destination.
    void Wander() override;
    void Flock(const Agents& agents) override { KeepWithNeighbours(agents); }

protected:
    virtual bool ShouldEnableAgent() const { return !human->IsInAir() && !human->IsAttached(); }

private:
    void OnCreated() override { human = GetComponent<Human>(); }
    void OnLateFrame() override { agent->SetEnabled(ShouldEnableAgent()); }
    void HeadFor(Vec3 point, bool brakes);

    Ref<NavMeshAgent> agent;
    Ref<Human> human;
    float elapsedWanderFocusTime = 0;
    float wanderFocusTimer = 0.8f;
    Vec3 wanderTarget;
};

}  // namespace CGV::Human::AI

using CGV::Human::AI::NavmeshAiAgent;
