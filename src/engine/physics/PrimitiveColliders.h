/*
 * Declares the box, sphere and capsule colliders. Each keeps its dimensions in local units and
 * overrides the shape and bounds that the base class asks for; the capsule leaves the ray test to
 * the base.
 */
#pragma once

#include "engine/physics/Collider.h"

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    // The sign of a size is dropped, so (-2, 1, 1) gives the same box as (2, 1, 1).
    Bounds LocalBounds() const override { return Bounds::FromCenter({}, glm::abs(size)); }
    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) override;

    Vec3 size{1};
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    float WorldRadius() const;
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    // Dividing undoes the object's scale: radius 0.5 at scale (1, 2, 4) has a world radius of 2
    // and local bounds of (4, 2, 1).
    Bounds LocalBounds() const override { return Bounds::FromCenter({}, 2 * WorldRadius() / ShapeScale()); }
    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) override;

    float radius = 0.5f;
};

/// Upright along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    /// With both round ends.
    float Height() const { return height; }
    void SetHeight(float newHeight);

private:
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    Bounds LocalBounds() const override;

    float radius = 0.5f;
    float height = 2;
};
