/*
 * Keeps Bullet's world in step with the scene. Changed colliders queue in `unsynced` until Sync
 * builds, moves or drops their proxies, which happens around each simulation and before each
 * query. Simulate then rebuilds bodies whose colliders changed, writes game state into them, steps
 * Bullet and reads the poses back. Bullet's world holds bare pointers to the proxies, so each must
 * leave it before being destroyed. Queries share the buffer `found`.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"

using Detail::FromBullet;
using Detail::ToBullet;

namespace {

/// Null for a body's proxy.
Collider* ColliderOf(const btBroadphaseProxy& handle) {
    // Bullet keeps the collision object that owns a broadphase handle in its client pointer.
    const auto* proxy = static_cast<const btCollisionObject*>(handle.m_clientObject);
    // The user pointer of a body's proxy is a RigidBody, so it must not be cast to a Collider.
    return btRigidBody::upcast(proxy) ? nullptr : static_cast<Collider*>(proxy->getUserPointer());
}

// Serves both box and ray tests, as Bullet's ray callback is also a box callback; only a ray needs
// Aim first. Bodies' proxies are passed over, since their colliders have proxies of their own.
struct Gatherer : btBroadphaseRayCallback {
    explicit Gatherer(std::vector<Collider*>& found) : found(found) { found.clear(); }

    void Aim(const Ray& ray, float distance) {
        for (int axis = 0; axis < 3; ++axis) {
            // Bullet's slab test multiplies by the inverse, so an axis without movement gets a
            // huge number instead of a division by zero.
            m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = distance;
    }

    bool process(const btBroadphaseProxy* handle) override {
        if (Collider* collider = ColliderOf(*handle)) found.push_back(collider);
        return true;
    }

    std::vector<Collider*>& found;
};

struct GapTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative where the shapes overlap, so that counts as within a gap of 0
        // too.
        isWithin |= point.getDistance() <= m_closestDistanceThreshold;
        return 0;
    }

    bool isWithin = false;
};

/// Bullet breaks on NaN and on the distances that something falling for ever reaches.
bool IsSensible(Vec3 vector) {
    constexpr float Farthest = 1e6f;
    // A NaN compares false with the limit and so fails without a test of its own.
    return glm::all(glm::lessThan(glm::abs(vector), Vec3(Farthest)));
}

}  // namespace

/// Lets a simulated body meet other such bodies and the solid colliders that belong to none.
struct PhysicsWorld::Filter : btOverlapFilterCallback {
    // Bullet asks this when two boxes begin to overlap and then keeps the pair, so a new layer
    // counts once the proxy has been added again.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (ColliderOf(*a) && ColliderOf(*b)) return false;
        const std::optional<Layer> first = SolidLayer(*a), second = SolidLayer(*b);
        return first && second && Layers::Get().CollidingWith(*first).Contains(*second);
    }

    static std::optional<Layer> SolidLayer(const btBroadphaseProxy& handle) {
        if (const Collider* collider = ColliderOf(handle)) {
            return collider->builtAsObstacle ? std::optional(collider->builtLayer) : std::nullopt;
        }
        const auto* body =
            static_cast<RigidBody*>(static_cast<btCollisionObject*>(handle.m_clientObject)->getUserPointer());
        // A body without solid parts has just the placeholder shape, which must not hit anything.
        return body->parts.empty() ? std::nullopt : std::optional(body->layer);
    }
};

// The order of members matters: each is built after what it points to, and the world, being last,
// is destroyed first.
struct PhysicsWorld::Bullet {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        // These are the sizes set aside at the start and not limits; Bullet allocates singly once
        // a pool is full.
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    Bullet() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Bullet now refreshes the boxes of active objects alone, so Sync must update those of the
        // sleeping collider proxies itself.
        world.setForceUpdateAllAabbs(false);
    }

    Filter filter;
    btSphereShape placeholder{0.1f};
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {}

PhysicsWorld::~PhysicsWorld() = default;

// The first Sync shows the simulation what the game has changed; the second picks up colliders
// marked while bodies moved, so that overlaps are judged by the final poses.
void PhysicsWorld::Step() {
    Sync();
    Simulate();
    Sync();
    overlaps.Update();
}

void PhysicsWorld::Simulate() {
    bool isAnyAwake = false;
    for (RigidBody* body : simulated) {
        const bool isLost = !IsSensible(body->GetTransform().Position());
        // The exchange comes first so that the flag is cleared even for a lost body, which stays
        // without a proxy until its position is sensible again.
        if (std::exchange(body->needsRebuild, false) || isLost) RemoveProxy(*body);
        if (isLost) continue;
        if (!body->proxy) AddProxy(*body);
        body->WriteToProxy();
        isAnyAwake |= body->proxy->isActive();
    }
    if (!isAnyAwake) return;
    // With 0 substeps Bullet advances by exactly the given time, without interpolation.
    bullet->world.stepSimulation(Time::PhysicsStep, 0);
    for (RigidBody* body : simulated) {
        if (body->proxy) body->ReadFromProxy();
    }
}

void PhysicsWorld::Add(Collider& collider) {
    // A collider that is added again gets a new number, higher than those before it.
    collider.serial = ++collidersAdded;
    MarkChanged(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    overlaps.Forget(collider);
    RemoveProxy(collider);
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    // The flag keeps a collider from being queued twice before the next Sync.
    if (!std::exchange(collider.needsSync, true)) unsynced.emplace_back(collider);
}

void PhysicsWorld::HandleRoleChanged(RigidBody& body) {
    RemoveProxy(body);
    // Erasing before adding keeps a body from being listed twice. The list holds bare pointers, so
    // a body must pass through here, no longer simulated, before it is destroyed.
    std::erase(simulated, &body);
    if (body.IsSimulated()) simulated.push_back(&body);
}

void PhysicsWorld::Sync() {
    for (const Ref<Collider>& collider : unsynced) {
        // Nothing called from here may mark a collider as changed, as that could grow the list
        // during the walk.
        if (collider) Sync(*collider);
    }
    unsynced.clear();
}

void PhysicsWorld::Sync(Collider& collider) {
    // Cleared before the early returns, so that an inactive collider can be queued again later.
    collider.needsSync = false;
    if (!collider.IsActiveAndEnabled()) return;
    overlaps.MarkChanged(collider);
    // An outdated proxy is dropped here and built afresh below; one at an absurd position is
    // dropped and not replaced until it is back in range.
    if (collider.IsOutdated() || !IsSensible(collider.WorldCenter())) RemoveProxy(collider);
    if (!IsSensible(collider.WorldCenter()) || !IsSensible(collider.ShapeScale())) return;
    if (!collider.proxy) return AddProxy(collider);

    collider.proxy->setWorldTransform(ToBullet(collider.WorldCenter(), collider.GetTransform().Rotation()));
    bullet->world.updateSingleAabb(collider.proxy.get());
}

void PhysicsWorld::AddProxy(Collider& collider) {
    collider.Build();
    if (!collider.shape) return;
    collider.proxy = std::make_unique<btCollisionObject>();
    btCollisionObject& proxy = *collider.proxy;
    proxy.setCollisionShape(collider.shape.get());
    proxy.setWorldTransform(ToBullet(collider.WorldCenter(), collider.GetTransform().Rotation()));
    proxy.setUserPointer(&collider);
    proxy.setFriction(1);  // Bullet multiplies the two sides', so the body's own value counts.
    proxy.setRestitution(1);
    proxy.setActivationState(ISLAND_SLEEPING);
    // Adding may call the filter at once, so the user pointer and the built settings must be in
    // place by now.
    bullet->world.addCollisionObject(&proxy);
    // The body's compound shape is made of its colliders' shapes, so it has to gather them again.
    if (collider.body) collider.body->needsRebuild = true;
}

void PhysicsWorld::AddProxy(RigidBody& body) {
    body.BuildProxy();
    // Bullet gives the body the world's gravity here; WriteToProxy then sets the body's own.
    bullet->world.addRigidBody(body.proxy.get());
}

void PhysicsWorld::RemoveProxy(Collider& collider) {
    if (!collider.proxy) return;
    bullet->world.removeCollisionObject(collider.proxy.get());
    collider.proxy.reset();
    if (collider.body) collider.body->needsRebuild = true;
}

void PhysicsWorld::RemoveProxy(RigidBody& body) {
    if (body.proxy) bullet->world.removeRigidBody(body.proxy.get());
    body.proxy.reset();
}

std::span<Collider* const> PhysicsWorld::CollidersAlong(const Ray& ray, float distance) {
    constexpr float Farthest = 1e5f;
    Sync();
    // Clears `found`, so the early return below yields an empty result.
    Gatherer gatherer(found);
    if (ray.direction == Vec3() || !IsSensible(ray.origin) || !(distance > 0)) return found;
    // Makes an infinite ray finite: infinity times a zero component of the direction would be NaN.
    distance = std::min(distance, Farthest);
    gatherer.Aim(ray, distance);
    bullet->broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(distance)), gatherer);
    return found;
}

std::span<Collider* const> PhysicsWorld::CollidersIn(const Bounds& bounds) {
    Sync();
    Gatherer gatherer(found);
    bullet->broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), gatherer);
    return found;
}

// The collider must have a proxy. It can turn up in its own result, since the search uses its own
// box.
std::span<Collider* const> PhysicsWorld::CollidersNear(const Collider& collider) {
    const btBroadphaseProxy& handle = *collider.proxy->getBroadphaseHandle();
    return CollidersIn({FromBullet(handle.m_aabbMin), FromBullet(handle.m_aabbMax)});
}

bool PhysicsWorld::AreWithin(const Collider& a, const Collider& b, float gap) {
    GapTest test;
    test.m_closestDistanceThreshold = gap;
    bullet->world.contactPairTest(a.proxy.get(), b.proxy.get(), test);
    return test.isWithin;
}

btCollisionShape* PhysicsWorld::PlaceholderShape() const { return &bullet->placeholder; }
