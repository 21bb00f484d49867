#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/scene/SceneComponent.h"

class btCollisionObject;
class btCollisionShape;
class Collider;
class RigidBody;

/// Where a ray or a sweep met a collider.
struct RaycastHit {
    /// The object of the collider's rigid body, or else the collider's own.
    SceneObject& GetObject() const;
    Transform& GetTransform() const { return GetObject().GetTransform(); }

    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A touch between two solid colliders, as one side sees it.
struct Contact {
    /// The object of the other's rigid body, or else the other's own.
    SceneObject& GetObject() const;

    Ref<Collider> other;
};

/// Base of the shapes that rays hit. A solid one stops simulated bodies. A trigger is a zone: it reports colliders
/// that come and go, provided that one of the two has a rigid body and their layers collide. A collider that is
/// switched off or destroyed just stops being reported, without an exit.
class Collider : public SceneComponent, public TransformWatcher {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// In the object's own frame.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    /// Whether a finger that meets it inside the collider of an object that it is parented under, such as a bird
    /// perched inside the box round an engine, reaches it first (`FingerRays`).
    bool IsRider() const { return rider; }

    /// In world space, whether or not it is switched on.
    Bounds GetBounds() const;
    /// The nearest on or above its object.
    Ref<RigidBody> AttachedBody() const;
    /// The object of that body, or else its own.
    SceneObject& BodyObject() const;

    /// A ray that starts inside does not hit, and nothing hits a collider that is switched off.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity);

protected:
    /// To be called when anything that `MakeShape` reads has changed.
    void Reshape();
    /// The exact test, on a collider that is up to date.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance);
    /// Positive, and never quite zero.
    Vec3 ShapeScale() const;
    /// The same as it was when the shape was made.
    Vec3 BuiltScale() const { return builtScale; }
    Vec3 WorldCenter() const { return GetTransform().TransformPoint(center); }

private:
    friend class Overlaps;
    friend class Physics;
    friend class PhysicsWorld;
    friend class RigidBody;

    /// About the centre, at `ShapeScale`. Null for a collider with nothing in it.
    virtual std::shared_ptr<btCollisionShape> MakeShape() const = 0;
    /// About the centre, unscaled.
    virtual Bounds LocalBounds() const = 0;

    /// Whether it stops simulated bodies, rather than being part of one.
    bool IsObstacle() const;
    /// Whether more than its pose has changed since `Build`.
    bool IsOutdated() const;
    void Build();

    void OnActivated() override;
    void OnDeactivated() override;
    void HandleMoved() noexcept override;

    Vec3 center;
    bool isTrigger = false;
    bool rider = false;

    // What the physics world knows of it.
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> proxy;  ///< Null while it is not in the world.
    Ref<RigidBody> body;
    Vec3 builtScale;  ///< Zero when the shape must be made again.
    Layer builtLayer;
    bool builtAsObstacle = false;
    std::uint64_t serial = 0;  ///< Orders reports the same way in every run.
    bool needsSync = false;
    bool needsOverlapTest = false;
};
