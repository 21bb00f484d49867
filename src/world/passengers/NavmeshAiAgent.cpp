/*
 * Turns steering commands into destinations for a navigation agent. Seek and Arrive differ only in
 * braking, Flee either wanders or seeks a point on the far side of the threat, and Wander keeps
 * drawing random targets. UpdateBehavior refreshes the position from which Flee measures its
 * distance.
 */
#include "world/passengers/NavmeshAiAgent.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSurface.h"

void NavmeshAiAgent::Describe(TypeBuilder<NavmeshAiAgent>& type) {
    type.Base<AiAgent>();
    type.Field("agent", &NavmeshAiAgent::agent);
    type.Field("wanderFocusTimer", &NavmeshAiAgent::wanderFocusTimer);
}

void NavmeshAiAgent::Setup() {
    AiAgent::Setup();
    agent->SetEnabled(true);
    agent->isStopped = false;
}

void NavmeshAiAgent::Teardown() {
    // Undoes Setup in reverse order: the agent is stopped while still enabled, then disabled, and
    // the base class comes last.
    if (agent->IsEnabled()) {
        agent->velocity = {};
        agent->isStopped = true;
    }
    agent->SetEnabled(false);
    AiAgent::Teardown();
}

void NavmeshAiAgent::UpdateBehavior() {
    AiAgent::UpdateBehavior();
    position = GetTransform().Position();
    // The height is the passenger's own ground level, whatever height the transform had.
    position.y = human->GroundLevel();
    GetTransform().SetPosition(position);
}

void NavmeshAiAgent::HeadFor(Vec3 point, bool brakes) {
    // Makes the agent walk again after a Teardown. OnLateFrame can still disable it if the
    // passenger is in the air or attached.
    Setup();
    agent->autoBraking = brakes;
    agent->SetDestination(point);
}

void NavmeshAiAgent::Flee(Vec3 point) {
    // Mirrors the threat through the passenger: at x 4 with the threat at 3, it seeks 5.
    Distance(position, point) > FleeDistance ? Wander() : Seek(GetTransform().Position() * 2.0f - point);
}

void NavmeshAiAgent::Wander() {
    constexpr float Reach = 5, LongestFocus = 3, NearEnough = 0.1f;
    const Vec3 here = GetTransform().Position();
    elapsedWanderFocusTime += Time::DeltaTime();
    if (Distance(here, wanderTarget) > NearEnough && elapsedWanderFocusTime < wanderFocusTimer) return;
    if (const auto point = NavMeshSurface::SamplePosition(here + Random::InsideUnitSphere() * Reach, Reach)) {
        wanderTarget = *point;
        agent->SetDestination(wanderTarget);
    }
    // Restarted even when no point was found, so a passenger still away from its target waits for
    // a new focus time before the next draw.
    elapsedWanderFocusTime = 0;
    wanderFocusTimer = Random::Range(0.0f, LongestFocus);
}
