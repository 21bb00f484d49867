/*
 * Gives boxes, spheres and capsules their Bullet shapes, and boxes and spheres an exact ray test
 * of their own. Setters store the value and call Reshape. Sizes are worked out in world units,
 * with the object's scale already in them, because a proxy's transform carries position and
 * rotation alone. The ray tests treat a start inside the shape as a miss.
 */
#include "engine/physics/PrimitiveColliders.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace {

/// Bullet cannot handle a shape without thickness.
constexpr float Thinnest = 1e-3f;

/// The outward normal of the face of a box, about the origin, on which `point` lies.
Vec3 FaceNormal(Vec3 point, Vec3 extents) {
    // The face is the one with the least room left, which tolerates rounding. With extents (1, 2,
    // 3) the point (1, 0.5, -1) leaves (0, 1.5, 2), so the normal is +x. On an edge x goes before
    // y, and y before z.
    const Vec3 inside = extents - glm::abs(point);
    const int axis = inside.x <= inside.y && inside.x <= inside.z ? 0 : inside.y <= inside.z ? 1 : 2;
    Vec3 normal;
    normal[axis] = Sign(point[axis]);
    return normal;
}

}  // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Reshape();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape() const {
    // Bullet takes half extents: a size of (2, 0, 4) at scale 1 becomes (1, 0.001, 2).
    return std::make_shared<btBoxShape>(Detail::ToBullet(glm::max(LocalBounds().max * ShapeScale(), Thinnest)));
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) {
    const Quat rotation = GetTransform().Rotation();
    const Vec3 extents = LocalBounds().max * BuiltScale();
    // The ray is turned into the box's frame but not scaled, so distances along it hold in the
    // world as well.
    Ray local;
    local.origin = Inverse(rotation) * (ray.origin - WorldCenter());
    local.direction = Inverse(rotation) * ray.direction;

    const std::optional<float> distance = Bounds{-extents, extents}.Raycast(local);
    if (!distance || *distance == 0 || *distance > maxDistance) return std::nullopt;
    return RaycastHit{this, ray.GetPoint(*distance), rotation * FaceNormal(local.GetPoint(*distance), extents),
                      *distance};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

float SphereCollider::WorldRadius() const {
    const Vec3 scale = ShapeScale();
    return std::max(radius * std::max({scale.x, scale.y, scale.z}), Thinnest);
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape() const {
    return std::make_shared<btSphereShape>(WorldRadius());
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray, float maxDistance) {
    const Vec3 middle = WorldCenter();
    // Needs a direction of unit length. From the origin along x to a sphere of radius 1 at x = 5
    // this is 5, the squared half chord is 1, and the hit is at 4.
    const float nearest = Dot(middle - ray.origin, ray.direction);
    const float sqrHalfChord = WorldRadius() * WorldRadius() - SqrDistance(ray.GetPoint(nearest), middle);
    if (sqrHalfChord < 0) return std::nullopt;

    const float distance = nearest - std::sqrt(sqrHalfChord);
    // A negative distance means that the ray starts inside the sphere or has already passed it.
    if (distance <= 0 || distance > maxDistance) return std::nullopt;
    return RaycastHit{this, ray.GetPoint(distance), Normalized(ray.GetPoint(distance) - middle), distance};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

void CapsuleCollider::SetHeight(float newHeight) {
    height = newHeight;
    Reshape();
}

Bounds CapsuleCollider::LocalBounds() const {
    const Vec3 scale = ShapeScale();
    const float width = 2 * std::max(radius * std::max(scale.x, scale.z), Thinnest);
    // Divided by the scale because callers multiply by it again. With radius 0.5, height 2 and
    // scale (1, 2, 3) the world size is (3, 4, 3) and the local one (3, 2, 1).
    return Bounds::FromCenter({}, Vec3(width, std::max(height * scale.y, width), width) / scale);
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape() const {
    const Vec3 size = LocalBounds().Size() * ShapeScale();
    // Bullet's height leaves out the round ends, so a size of (3, 4, 3) gives radius 1.5 and
    // height 1. One no taller than it is wide becomes a sphere.
    return std::make_shared<btCapsuleShape>(size.x / 2, std::max(size.y - size.x, 0.0f));
}
