/*
 * Moves an object along the corners of a path, with limits on how fast it speeds up and turns.
 * SetDestination replaces the path; each frame, OnFrame steps towards the front corner and drops
 * it once reached, until none is left.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshSurface.h"

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed);
    type.Field("acceleration", &NavMeshAgent::acceleration);
    type.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    type.Field("autoBraking", &NavMeshAgent::autoBraking);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    path = NavMeshSurface::FindPath(GetTransform().Position(), destination);
    return HasPath();
}

float NavMeshAgent::WantedSpeed() const {
    if (!autoBraking || path.size() > 1) return speed;
    // The speed from which `acceleration` can just stop in the distance left: with 8 and 0.25 to
    // go, sqrt(2 * 8 * 0.25) = 2.
    return std::min(speed, std::sqrt(2 * acceleration * Distance(GetTransform().Position(), path.front())));
}

void NavMeshAgent::OnFrame() {
    if (isStopped || path.empty()) {
        velocity = {};
        return;
    }
    Transform& transform = GetTransform();
    const Vec3 heading = Normalized(path.front() - transform.Position());
    const float pace = MoveTowards(Length(velocity), WantedSpeed(), acceleration * Time::DeltaTime());
    velocity = heading * pace;

    const Vec3 position = MoveTowards(transform.Position(), path.front(), pace * Time::DeltaTime());
    // Leaves out the height, so that the object stays upright on slopes.
    const Quat facing = LookRotation({heading.x, 0, heading.z});
    transform.SetPositionAndRotation(position,
                                     RotateTowards(transform.Rotation(), facing, angularSpeed * Time::DeltaTime()));
    if (position == path.front()) path.erase(path.begin());
}
