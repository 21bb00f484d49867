#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/spline/Spline.h"
#include "trains/character/FollowableRailcar.h"
#include "trains/movement/ICoupled.h"

class Animator;
class ColliderTriggerObject;
class Renderer;
class Texture;
class TrainMovementController;

/// Follows the railcar in front of it along its engine's rails. Uncoupled, it waits for the engine to touch it.
class Cart : public FollowableRailcar, public ICoupled {
public:
    /// In the late frame: before all that measures or frames the train.
    static constexpr int FramePriority = 10;

    static void Describe(TypeBuilder<Cart>& type);

    /// Puts it in its place at once.
    void AttachCart(Ref<FollowableRailcar> trainToFollow, Ref<TrainMovementController> follower);
    /// Does nothing to a free cart.
    void DetachCart();
    /// Those that couple behind this one, in order, when the engine comes back for it.
    void RegisterFollowingCarts(std::vector<Ref<Cart>> newFollowingCarts) {
        followingCarts = std::move(newFollowingCarts);
    }
    /// For after the train has turned round.
    void FlipCartAround();
    void CartCollided(Ref<SceneObject> cartGO, Ref<SceneObject> otherGO);
    Vec3 GetCartOffset() const override { return {0, 0, offsetFromAttachmentPoint}; }

    void SetCartDoorOpen(bool value) const;
    void SpecialAnimation() const;
    void SetWheelTexture(const AssetRef<Texture>& wheelTexture) const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool IsCoupled() const { return railcarToFollow && trainToFollowMovementController; }
    /// None while the train has no rails.
    std::optional<SplinePoint> PlaceOnRails() const;
    void StandAt(const SplinePoint& place) const;

    Ref<FollowableRailcar> railcarToFollow;
    std::vector<Ref<Cart>> followingCarts;
    Ref<TrainMovementController> trainToFollowMovementController;
    float offsetFromAttachmentPoint = 1.5f;  ///< From the coupling ahead to this cart's origin.
    Ref<Renderer> wheelMesh;
    std::string cartAttachedSFX;

    Ref<ColliderTriggerObject> colliderTriggerObject;
    Ref<Animator> animator;
};
