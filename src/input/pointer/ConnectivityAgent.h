#pragma once

#include "input/pointer/SnapPeg.h"
#include "input/pointer/VelocitySampler.h"

/// Draws the item that the `InputHandler` beside it drags towards the nearest peg on screen, and clicks it in.
class ConnectivityAgent : public SceneComponent {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    static void Describe(TypeBuilder<ConnectivityAgent>& type);

    void HandleDragBegin(PointerEvent& pointer);
    void HandleDragUpdate(PointerEvent& pointer);
    /// A release near a peg always ends on it.
    void HandleDragEnd(PointerEvent& pointer);

    void AttachToPeg(Ref<SnapPeg> peg, bool invokeHandlers);
    void RemoveFromPeg(bool invokeHandlers);
    void AddNewPotentionalSnapPeg(Ref<SnapPeg> peg);
    void RemovePotentionalSnapPeg(Ref<SnapPeg> peg) { std::erase(potentionalSnapPegs, peg); }
    void OverrideHasClicked(bool clicked) { hasClicked = clicked; }
    void OverridePrevSnapPeg(Ref<SnapPeg> peg) { previousPeg = peg; }
    /// Where the item stands when it sits on that peg.
    Pose EvaluateAttachedPositionAndRotation(const SnapPeg& peg) const;

    SnapPegEvent& OnAttachedToPeg() { return onAttachedToPeg; }
    SnapPegEvent& OnRemovedFromPeg() { return onRemovedFromPeg; }
    Transform& SnapHoleTransform() const { return snapHoleTransform ? *snapHoleTransform : GetTransform(); }
    Transform& HoldingRefTransform() const { return holdingRefTransform ? *holdingRefTransform : GetTransform(); }
    bool HasClicked() const { return hasClicked; }
    const std::vector<Ref<SnapPeg>>& PotentionalSnapPegs() const { return potentionalSnapPegs; }
    /// Dragged faster than this, in units a second, it snaps to nothing.
    float InputDragSpeedLimit() const { return inputDragSpeedLimit; }
    void SetInputDragSpeedLimit(float limit) { inputDragSpeedLimit = limit; }

    Ref<SnapPeg> AttachedPeg;  ///< That it sits on, or is approaching.

protected:
    virtual Ref<SnapPeg> FindNearestSnapPeg(Vec2 pointerPosition) const;
    virtual void HandleRemovedFromPeg(Ref<SnapPeg> peg);
    virtual void HandleAttachedToPeg(Ref<SnapPeg> peg);

private:
    static constexpr float smoothTime = 0.075f;

    void OnStarted() override;

    Transform& ReferenceFor(const SnapPeg& peg) const {
        return peg.IsHoldPeg ? HoldingRefTransform() : SnapHoleTransform();
    }
    bool IsCandidate(const SnapPeg& peg) const;
    void Place(const Pose& pose) const { GetTransform().SetPositionAndRotation(pose.position, pose.rotation); }
    void StartApproachHere();
    void Approach(SnapPeg& peg);
    void ClickInto(SnapPeg& peg);
    void Leave(Ref<SnapPeg> peg);

    Ref<Transform> snapHoleTransform;
    Ref<Transform> holdingRefTransform;
    float inputDragSpeedLimit = 10000;
    std::vector<Ref<SnapPeg>> potentionalSnapPegs;
    SnapPegEvent onAttachedToPeg;
    SnapPegEvent onRemovedFromPeg;

    Ref<SnapPeg> previousPeg;
    bool hasClicked = false;
    Pose approach;  ///< Overrides the finger's pose on the way to a peg.
    Vec3 approachVelocity;
    float turnVelocity = 0;
    VelocitySampler dragVelocity;
};
