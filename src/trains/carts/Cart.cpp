/*
 * Keeps a coupled cart on the rails by taking a point behind the coupling ahead and moving the
 * cart to the nearest place on its engine's rails, anew in each late frame. Attaching and
 * detaching change the two references that make a cart coupled, and tell the engine's
 * `TrainCharacter` as well. Detaching also starts listening for collisions and attaching ends it,
 * so an engine that touches a detached cart picks it up, along with the carts registered behind
 * it.
 */
#include "trains/carts/Cart.h"

#include "core/context/GameContext.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "input/interactions/TriggerZones.h"
#include "trains/character/TrainCharacter.h"

void Cart::Describe(TypeBuilder<Cart>& type) {
    type.Base<FollowableRailcar>();
    type.Priority(FramePriority);
    type.Field("offsetFromAttachmentPoint", &Cart::offsetFromAttachmentPoint);
    type.Field("wheelMesh", &Cart::wheelMesh);
    type.Field("cartAttachedSFX", &Cart::cartAttachedSFX);
    type.Property("railcarToFollow", &Cart::railcarToFollow);
    type.Operation("SetCartDoorOpen", &Cart::SetCartDoorOpen);
    type.Operation("SpecialAnimation", &Cart::SpecialAnimation);
}

void Cart::OnCreated() {
    colliderTriggerObject = GetComponentInChildren<ColliderTriggerObject>();
    animator = GetComponent<Animator>();
}

void Cart::OnFrame() {
    constexpr AnimatorId travelSpeedHash = "travelSpeed";
    const float speed = IsCoupled() ? trainToFollowMovementController->CurrentSpeed : 0;
    if (!animator) return;
    animator->SetFloat(travelSpeedHash, GameContext::ReturnJourney ? -speed : speed);
    animator->SetBool("isReturning", GameContext::ReturnJourney);
}

void Cart::OnLateFrame() {
    std::optional<SplinePoint> place = PlaceOnRails();
    if (!place) return;
    // A spline runs one way, but a cart may face either way on it. Turning the tangent to match
    // keeps the cart's present facing, which is also what makes the half turn in `FlipCartAround`
    // last.
    if (Dot(GetTransform().Forward(), place->tangent) < 0) place->tangent = -place->tangent;
    StandAt(*place);
}

std::optional<SplinePoint> Cart::PlaceOnRails() const {
    if (!IsCoupled() || !trainToFollowMovementController->RailSegments()) return std::nullopt;
    // Straight back from the coupling: with the railcar facing +z, a coupling at z 10 and an
    // offset of 1.5, the target is z 8.5. On a curve that point lies off the track, hence the
    // search for the nearest one on it.
    const Vec3 target = railcarToFollow->CartAttachPoint->Position() -
                        railcarToFollow->GetTransform().Forward() * offsetFromAttachmentPoint;
    const RailPoint nearest = TrainRails::ClosestPointInRails(*trainToFollowMovementController->RailSegments(), target);
    if (!nearest.rails) return std::nullopt;
    return nearest.rails->MainSpline().Evaluate(nearest.t);
}

void Cart::StandAt(const SplinePoint& place) const {
    constexpr float Lift = 0.05f;
    GetTransform().SetPositionAndRotation(place.position + place.up * Lift, place.Rotation());
}

void Cart::AttachCart(Ref<FollowableRailcar> trainToFollow, Ref<TrainMovementController> follower) {
    DetachCart();  // Or an engine would count it twice.
    railcarToFollow = trainToFollow;
    trainToFollowMovementController = follower;
    follower->GetComponent<TrainCharacter>()->AttachCart(this);
    // Has to follow `DetachCart`, which adds this very listener when it frees a coupled cart.
    if (colliderTriggerObject) colliderTriggerObject->ColliderEntered().RemoveListener({this, &Cart::CartCollided});
    if (const std::optional<SplinePoint> place = PlaceOnRails()) StandAt(*place);
}

void Cart::DetachCart() {
    // Also keeps a second call from adding the listener twice.
    if (!trainToFollowMovementController) return;
    trainToFollowMovementController->GetComponent<TrainCharacter>()->DetachCart(this);
    railcarToFollow = nullptr;
    trainToFollowMovementController = nullptr;
    if (colliderTriggerObject) colliderTriggerObject->ColliderEntered().AddListener({this, &Cart::CartCollided});
}

void Cart::CartCollided(Ref<SceneObject>, Ref<SceneObject> otherGO) {
    Log::Info("Cart collided with something");
    const auto engine = otherGO->GetComponent<FollowableRailcar>();
    const auto follower = otherGO->GetComponent<TrainMovementController>();
    // The other object must have both components to count as an engine, and a cart that already
    // follows something ignores the touch.
    if (railcarToFollow || !engine || !follower) return;
    AttachCart(engine, follower);
    Audio::Get().Play(cartAttachedSFX);
    // With B and C registered behind this cart, B couples to this one and C to B. An empty entry
    // is passed over, and the next cart couples to the last one present.
    Ref<Cart> front = this;
    for (const Ref<Cart>& cart : followingCarts) {
        if (cart) cart->AttachCart(std::exchange(front, cart), follower);
    }
}

void Cart::FlipCartAround() {
    GetTransform().SetRotation(LookRotation(-GetTransform().Forward(), GetTransform().Up()));
    OnLateFrame();
}

void Cart::SetCartDoorOpen(bool value) const { animator->SetBool("gateOpen", value); }

void Cart::SpecialAnimation() const { animator->SetTrigger("SpecialAnimationTrigger"); }

void Cart::SetWheelTexture(const AssetRef<Texture>& wheelTexture) const {
    if (wheelTexture && wheelMesh) wheelMesh->Values().SetTexture("_BaseMap", wheelTexture);
}
