#pragma once

#include "engine/scene/SceneComponent.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

/// Makes one body of the colliders on and under its object. A kinematic body goes where its transform is put; any
/// other falls and is pushed about, turning round its origin. Writing the transform always wins.
/// Contacts are reported only where at least one side is simulated.
class RigidBody final : public SceneComponent {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};

    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return isKinematic; }
    /// Becoming kinematic stops it.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool use) { Change(useGravity, use); }
    /// 1 for each world axis that it may move along, or turn about, and 0 for one that is frozen.
    void SetFreedom(Vec3 toMove, Vec3 toTurn);
    Vec3 MoveAxes() const { return moveAxes; }
    Vec3 TurnAxes() const { return turnAxes; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity) { Change(velocity, newVelocity); }
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 newVelocity) { Change(angularVelocity, newVelocity); }

private:
    friend class Collider;
    friend class Overlaps;
    friend class PhysicsWorld;

    void OnActivated() override { HandleRoleChanged(); }
    void OnDeactivated() override { HandleRoleChanged(); }
    void HandleRoleChanged();

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        Wake();
    }

    bool IsSimulated() const { return !isKinematic && IsActiveAndEnabled(); }
    void Wake();
    /// Gathers its solid colliders into a new `proxy`.
    void BuildProxy();
    void WriteToProxy();
    void ReadFromProxy();

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;  ///< The share of its speed that it loses in a second.
    float angularDrag = 0.5f;
    float bounciness = 0;
    Vec3 moveAxes{1};
    Vec3 turnAxes{1};
    Vec3 velocity;
    Vec3 angularVelocity;

    std::vector<std::shared_ptr<btCollisionShape>> parts;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> proxy;  ///< Null unless it is being simulated.
    Layer layer;                         ///< Of its first solid collider.
    Mat4 simulatedPose;                  ///< Any other pose was written by the game.
    bool needsRebuild = false;
};
