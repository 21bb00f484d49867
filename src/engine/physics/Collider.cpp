/*
 * Keeps a collider's Bullet shape in step with its object and casts single rays against it.
 * Changes are not applied at once: setters and movement mark the collider in the physics world,
 * and Raycast calls Sync before it reads the proxy. IsOutdated compares the present state with
 * what Build last recorded, so whatever one of them covers the other must cover too.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

using Detail::FromBullet;
using Detail::ToBullet;

namespace {

/// Turning an object changes its world scale by rounding alone.
bool IsSameScale(Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), b * 1e-4f)); }

}  // namespace

SceneObject& RaycastHit::GetObject() const { return collider->BodyObject(); }

SceneObject& Contact::GetObject() const { return other->BodyObject(); }

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Priority(EnginePriority);
    type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
    type.Property("center", &Collider::Center, &Collider::SetCenter);
    type.Field("rider", &Collider::rider);
}

// Defined here because the header only forward declares the Bullet object that `proxy` owns, and
// deleting it needs the full type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger, trigger) != trigger) Reshape();
}

void Collider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    Reshape();
}

Bounds Collider::GetBounds() const {
    return LocalBounds().Transformed(ComposeMatrix(WorldCenter(), GetTransform().Rotation(), ShapeScale()));
}

Ref<RigidBody> Collider::AttachedBody() const { return GetComponentInParent<RigidBody>(); }

SceneObject& Collider::BodyObject() const {
    const Ref<RigidBody> attached = AttachedBody();
    return attached ? attached->GetObject() : GetObject();
}

Vec3 Collider::ShapeScale() const {
    constexpr float Smallest = 1e-4f;
    // A mirrored scale of -2 becomes 2, and 0 becomes 0.0001. As the result is above zero, it
    // cannot match the zero that Reshape puts in `builtScale`.
    return glm::max(glm::abs(GetTransform().WorldScale()), Smallest);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    PhysicsWorld::Get().Sync();
    if (!proxy || ray.direction == Vec3()) return std::nullopt;
    return Intersect(ray, maxDistance);
}

std::optional<RaycastHit> Collider::Intersect(const Ray& ray, float maxDistance) {
    // Bullet is the more precise the shorter the ray, so it gets only the stretch that crosses the bounds.
    const Bounds bounds = Bounds::FromCenter(GetBounds().Center(), GetBounds().Size() + 0.2f);
    const std::optional<float> entry = bounds.Raycast(ray);
    if (!entry || *entry > maxDistance) return std::nullopt;
    // Inside the bounds no stretch is longer than their diagonal: entering at 50 with a diagonal
    // of 3, the ray is tested from 50 to 53.
    const float exit = std::min(maxDistance, *entry + Length(bounds.Size()));

    const btTransform from = ToBullet(ray.GetPoint(*entry), {}), to = ToBullet(ray.GetPoint(exit), {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, proxy.get(), shape.get(), proxy->getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;

    // The hit fraction counts along the shortened stretch, so it is mapped back to the whole ray:
    // 0.5 between 50 and 53 is 51.5.
    const float distance = Lerp(*entry, exit, result.m_closestHitFraction);
    return RaycastHit{this, ray.GetPoint(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

bool Collider::IsObstacle() const { return !isTrigger && !(body && body->IsSimulated()); }

bool Collider::IsOutdated() const {
    return !IsSameScale(builtScale, ShapeScale()) || builtLayer != GetObject().GetLayer() || body != AttachedBody() ||
           builtAsObstacle != IsObstacle();
}

void Collider::Build() {
    // Making a shape can be costly, so a change of layer or body alone keeps the old one.
    if (!IsSameScale(builtScale, ShapeScale())) {
        builtScale = ShapeScale();
        shape = MakeShape();
    }
    // Must come before the call to IsObstacle below, which reads `body`.
    body = AttachedBody();
    builtLayer = GetObject().GetLayer();
    builtAsObstacle = IsObstacle();
}

void Collider::Reshape() {
    // Zero differs from any ShapeScale, which forces Build to make the shape again.
    builtScale = {};
    HandleMoved();
}

void Collider::OnActivated() {
    GetTransform().AddWatcher(*this);
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDeactivated() {
    GetTransform().RemoveWatcher(*this);
    PhysicsWorld::Get().Remove(*this);
}

void Collider::HandleMoved() noexcept {
    // One that is switched off needs no mark, since OnActivated adds it to the world afresh.
    if (IsActiveAndEnabled()) PhysicsWorld::Get().MarkChanged(*this);
}
