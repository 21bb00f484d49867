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
    KeepClearOfAnimals();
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

namespace {

/// Another animal that stands on the ground, not one held up by a finger or on its way into a cart.
bool IsAnimalOnGround(const AgentObstacle& obstacle, float groundY) {
    constexpr float Lifted = 0.5f;
    return obstacle.IsActiveAndEnabled() && std::abs(obstacle.GetTransform().Position().y - groundY) < Lifted &&
           obstacle.GetObject().GetComponent<SteeredAiAgent>();
}

}  // namespace

// Steering round the nearest obstacle ahead leaves an animal free to walk into another that it meets side on, or that
// is not the nearest, and to stop there, the two standing inside each other. So it also keeps out of the circles of
// the other animals among its obstacles, its own circle added. On its way to a place of its own it goes on however
// many stand there: they make way, keeping clear of it in their turn, if they know it.
void SteeredAiAgent::KeepClearOfAnimals() {
    if (Behavior == SteeringBehavior::Seek || Behavior == SteeringBehavior::Arrive || obstacles.empty()) return;
    const Ref<AgentObstacle> own = GetObject().GetComponent<AgentObstacle>();
    const float ownRadius = own ? own->Radius() : 0;
    for (const Ref<AgentObstacle>& obstacle : obstacles) {
        if (!obstacle || obstacle == own) continue;
        const Vec3 centre = OnGround(obstacle->GetTransform().Position());
        const float clearance = ownRadius + obstacle->Radius();
        // Most stand further off, so what the obstacle is is asked only of those within reach.
        if (SqrLength(position - centre) >= clearance * clearance || !IsAnimalOnGround(*obstacle, GroundY)) continue;
        Steering::KeepOutOf(position, centre, clearance);
    }
}

}  // namespace AISteeringSystem
