/*
 * Answers ray and box queries in two passes. PhysicsWorld first brings its proxies up to date and
 * returns the colliders whose bounding boxes are in the way; each is then filtered by layer and
 * zone, tested against its exact shape and ranked with IsNearer. The candidates sit in a buffer
 * that the next such query overwrites, so nothing inside these loops may start another one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

using Detail::FromBullet;
using Detail::ToBullet;

// As a default argument this runs again at each call that gives no mask.
LayerMask Physics::RayLayers() {
    LayerMask ignored;
    for (const std::string& name : Layers::Get().Names()) {
        if (name == "IgnoreRays" || name.ends_with("Zone")) ignored = ignored | LayerMask::Of({name});
    }
    return ~ignored;
}

bool Physics::IsWanted(const Collider& collider, LayerMask mask, Zones zones) {
    return mask.Contains(collider.builtLayer) && (zones == Zones::Hit || !collider.isTrigger);
}

// At equal distances the collider added earlier wins, so the result does not depend on the order
// in which Bullet visits them.
bool Physics::IsNearer(const RaycastHit& a, const RaycastHit& b) {
    return std::pair(a.distance, a.collider->serial) < std::pair(b.distance, b.collider->serial);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, Zones zones) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : PhysicsWorld::Get().CollidersAlong(ray, maxDistance)) {
        if (!IsWanted(*collider, mask, zones)) continue;
        const std::optional<RaycastHit> hit = collider->Intersect(ray, maxDistance);
        if (hit && (!nearest || IsNearer(*hit, *nearest))) nearest = hit;
    }
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Zones zones) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : PhysicsWorld::Get().CollidersAlong(ray, maxDistance)) {
        if (!IsWanted(*collider, mask, zones)) continue;
        if (const std::optional<RaycastHit> hit = collider->Intersect(ray, maxDistance)) hits.push_back(*hit);
    }
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::optional<RaycastHit> Physics::BoxCast(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance,
                                           LayerMask mask, Zones zones) {
    constexpr float Farthest = 1e4f;
    if (path.direction == Vec3() || !(maxDistance > 0)) return std::nullopt;
    // Also turns an infinite distance into a finite end point, which the bounds and transforms
    // below need.
    maxDistance = std::min(maxDistance, Farthest);
    // The half diagonal covers the box however it is turned: half extents of (1, 2, 2) reach 3 to
    // each side.
    const Vec3 end = path.GetPoint(maxDistance), reach(Length(halfExtents));
    const Bounds swept{glm::min(path.origin, end) - reach, glm::max(path.origin, end) + reach};
    const btTransform from = ToBullet(path.origin, rotation), to = ToBullet(end, rotation);
    const btBoxShape box(ToBullet(glm::max(halfExtents, 1e-3f)));

    std::optional<RaycastHit> nearest;
    for (Collider* collider : PhysicsWorld::Get().CollidersIn(swept)) {
        if (!IsWanted(*collider, mask, zones)) continue;
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionObject* proxy = collider->proxy.get();
        btCollisionWorld::objectQuerySingle(&box, from, to, proxy, collider->shape.get(), proxy->getWorldTransform(),
                                            result, 0);
        // A fraction of 0 means that the box already touches the collider at the start; otherwise
        // 0.25 of a distance of 40 gives 10.
        if (!result.hasHit() || result.m_closestHitFraction <= 0) continue;
        const RaycastHit hit{collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                             result.m_closestHitFraction * maxDistance};
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    }
    return nearest;
}
