/*
 * Carries a body's state to Bullet and back. PhysicsWorld calls BuildProxy when there is no proxy,
 * WriteToProxy before each step and ReadFromProxy after it. `simulatedPose` remembers the last
 * pose that both sides agreed on, which is how a transform written by the game is told from one
 * that the simulation produced.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

using Detail::FromBullet;
using Detail::ToBullet;

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Priority(EnginePriority);
    type.Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic);
    type.Property("useGravity", &RigidBody::UsesGravity, &RigidBody::SetUseGravity);
    type.Field("mass", &RigidBody::mass);
    type.Field("drag", &RigidBody::drag);
    type.Field("angularDrag", &RigidBody::angularDrag);
    type.Field("bounciness", &RigidBody::bounciness);
    type.Field("moveAxes", &RigidBody::moveAxes);
    type.Field("turnAxes", &RigidBody::turnAxes);
    type.Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same value again must not reset the velocities or rebuild anything.
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    velocity = angularVelocity = {};
    if (IsActiveAndEnabled()) HandleRoleChanged();
}

void RigidBody::SetFreedom(Vec3 toMove, Vec3 toTurn) {
    Change(moveAxes, toMove);
    Change(turnAxes, toTurn);
}

void RigidBody::HandleRoleChanged() {
    PhysicsWorld::Get().HandleRoleChanged(*this);
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->HandleMoved();
}

void RigidBody::Wake() {
    if (proxy) proxy->activate(/*forceActivation=*/true);
}

// The old proxy must be gone already, as it points to the compound shape that is replaced here.
void RigidBody::BuildProxy() {
    const Transform& transform = GetTransform();
    const btTransform toLocal = ToBullet(transform.Position(), transform.Rotation()).inverse();
    shape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    parts.clear();
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        // Takes just colliders that are built, solid and claimed by this body, not by another one
        // further down.
        if (!collider->proxy || collider->isTrigger || collider->body != this) continue;
        if (parts.empty()) layer = collider->builtLayer;
        // The compound keeps bare pointers, so sharing ownership keeps a shape alive if its
        // collider drops it before the next rebuild.
        parts.push_back(collider->shape);
        // With the body at (10, 0, 0) and unrotated, a collider at (12, 1, 0) becomes a child at
        // (2, 1, 0).
        shape->addChildShape(toLocal * collider->proxy->getWorldTransform(), collider->shape.get());
    }
    // With nothing solid it still falls; Bullet only needs some shape to do that with.
    if (parts.empty()) shape->addChildShape(btTransform::getIdentity(), PhysicsWorld::Get().PlaceholderShape());

    // Bullet treats a mass of 0 as an immovable body, hence the minimum. Mass, damping and
    // bounciness are copied here and not again in WriteToProxy.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(mass, 1e-3f), nullptr, shape.get());
    shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_startWorldTransform = toLocal.inverse();
    info.m_linearDamping = drag;
    info.m_angularDamping = angularDrag;
    info.m_restitution = bounciness;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.1f;
    proxy = std::make_unique<btRigidBody>(info);
    proxy->setUserPointer(this);
    simulatedPose = transform.LocalToWorld();
}

void RigidBody::WriteToProxy() {
    const Transform& transform = GetTransform();
    if (transform.LocalToWorld() != simulatedPose) {
        proxy->setCenterOfMassTransform(ToBullet(transform.Position(), transform.Rotation()));
        simulatedPose = transform.LocalToWorld();
        Wake();
    }
    // A sleeping body is left alone; the setters that go through Change wake it first.
    if (!proxy->isActive()) return;
    proxy->setLinearFactor(ToBullet(moveAxes));
    proxy->setAngularFactor(ToBullet(turnAxes));
    proxy->setGravity(ToBullet(useGravity ? Gravity : Vec3()));
    // Frozen axes are masked out: (3, 4, 0) with axes (1, 0, 1) becomes (3, 0, 0).
    proxy->setLinearVelocity(ToBullet(velocity * moveAxes));
    proxy->setAngularVelocity(ToBullet(angularVelocity * turnAxes));
}

void RigidBody::ReadFromProxy() {
    velocity = FromBullet(proxy->getLinearVelocity());
    angularVelocity = FromBullet(proxy->getAngularVelocity());
    if (!proxy->isActive() || (moveAxes == Vec3() && turnAxes == Vec3())) return;

    const btTransform& pose = proxy->getWorldTransform();
    GetTransform().SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Read back from the transform, since rounding may make it differ from Bullet's pose.
    // WriteToProxy compares exactly and would otherwise take the difference for a move by the game
    // and wake the body.
    simulatedPose = GetTransform().LocalToWorld();
}
