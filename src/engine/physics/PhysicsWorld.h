#pragma once

#include "engine/physics/Overlaps.h"

/// Mirrors the scene's colliders and bodies in Bullet. Game code asks `Physics` instead.
///
/// Every collider has a proxy that follows its transform; those serve rays and overlaps, and stand still as far as
/// the simulation knows. A simulated body has a further proxy, made of its colliders' shapes, which Bullet moves.
class PhysicsWorld : public Global<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Simulates one step, then reports zones and contacts.
    void Step();
    /// Brings the proxies of changed colliders up to date.
    void Sync();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);
    void HandleRoleChanged(RigidBody& body);

    // By bounding boxes only. The result lasts until the next of these calls.
    std::span<Collider* const> CollidersAlong(const Ray& ray, float distance);
    std::span<Collider* const> CollidersIn(const Bounds& bounds);
    std::span<Collider* const> CollidersNear(const Collider& collider);

    bool AreWithin(const Collider& a, const Collider& b, float gap);
    btCollisionShape* PlaceholderShape() const;

private:
    struct Bullet;
    struct Filter;

    void Sync(Collider& collider);
    void AddProxy(Collider& collider);
    void AddProxy(RigidBody& body);
    void RemoveProxy(Collider& collider);
    void RemoveProxy(RigidBody& body);
    void Simulate();

    std::unique_ptr<Bullet> bullet;
    Overlaps overlaps;
    std::vector<Ref<Collider>> unsynced;
    std::vector<RigidBody*> simulated;
    std::vector<Collider*> found;
    std::uint64_t collidersAdded = 0;
};
