#include "world/steering/SteeredAiAgent.h"

#include "core/utils/geometry/DistanceUtils.h"
#include "engine/math/Random.h"
#include "world/steering/Steering.h"
#include "world/steering/SteeringUtils.h"

namespace AISteeringSystem {

void SteeredAiAgent::Describe(TypeBuilder<SteeredAiAgent>& type) {
    using Self = SteeredAiAgent;
    type.Base<AiAgent>();
    type.Field("Bounds", &Self::Bounds);
    type.Field("EdgeBehavior", &Self::EdgeBehavior);
    type.Field("Mass", &Self::Mass);
    type.Field("TurnSpeed", &Self::TurnSpeed);
    type.Field("obstacles", &Self::obstacles);
    type.Field("MaxSteeringForce", &Self::MaxSteeringForce);
    type.Field("AvoidDistance", &Self::AvoidDistance);
    type.Field("AvoidBuffer", &Self::AvoidBuffer);
    type.Field("ArrivalThreshold", &Self::ArrivalThreshold);
    type.Field("WanderDistance", &Self::WanderDistance);
    type.Field("WanderRadius", &Self::WanderRadius);
    type.Field("WanderRange", &Self::WanderRange);
}

void SteeredAiAgent::UpdateBehavior() {
    AiAgent::UpdateBehavior();
    if (const Ref<AgentObstacle> obstacle = GetNearestObstacle()) Avoid(*obstacle);
    SteeringUtils::TruncateVector(steeringForce, MaxSteeringForce);
    velocity += std::exchange(steeringForce, Vec3()) / Mass;
    SteeringUtils::TruncateVector(velocity, MaxSpeed);
    position += velocity * Time::DeltaTime();
    if (!IgnoreBounds) Steering::KeepInBounds(position, velocity, *Bounds, EdgeBehavior);
    Steering::MoveObject(GetTransform(), position, velocity, Time::DeltaTime() * TurnSpeed);
}

void SteeredAiAgent::Arrive(Vec3 point) {
    const float distance = Distance(position, OnGround(point));
    steeringForce +=
        ForceTowards(point, distance < ArrivalThreshold ? MaxSpeed * distance / ArrivalThreshold : MaxSpeed);
}

void SteeredAiAgent::Flee(Vec3 point) {
    if (Distance(position, OnGround(point)) > FleeDistance) return Wander();
    steeringForce -= ForceTowards(point, MaxSpeed);
}

void SteeredAiAgent::Wander() {
    Vec3 offset;
    AISteeringSystem::SteeringUtils::SetPolar(offset, wanderAngle, WanderRadius);
    steeringForce += Normalized(velocity) * WanderDistance + offset;
    wanderAngle += (Random::Value() - 0.5f) * WanderRange;
}

void SteeredAiAgent::Flock(const Agents& agents) {
    const Agents neighbours = KeepWithNeighbours(agents);
    if (neighbours.empty()) return;
    Vec3 sumVelocity = velocity;
    for (const Ref<AiAgent>& other : neighbours) sumVelocity += other->Velocity();
    steeringForce += sumVelocity / float(neighbours.size()) - velocity;
}

void SteeredAiAgent::AddObstacle(Ref<AgentObstacle> obstacle) {
    if (std::ranges::count(obstacles, obstacle) == 0) obstacles.push_back(obstacle);
}

Ref<AgentObstacle> SteeredAiAgent::GetNearestObstacle() const {
    return Quobbin::DistanceUtils::Nearest(obstacles, Infinity,
                                           [&](const AgentObstacle& each) { return SqrLength(OffsetOf(each)); });
}

void SteeredAiAgent::Avoid(const AgentObstacle& obstacle) {
    steeringForce +=
        Steering::AvoidanceForce(velocity, OffsetOf(obstacle), obstacle.Radius(), AvoidBuffer, AvoidDistance, MaxSpeed);
}

}  // namespace AISteeringSystem
