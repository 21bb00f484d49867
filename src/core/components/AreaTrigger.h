#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

namespace Quobbin {

/// Reports one transform entering and leaving a sphere round this object. Exactly on the sphere nothing changes.
class AreaTrigger : public SceneComponent {
public:
    static void Describe(TypeBuilder<AreaTrigger>& type);

    Ref<Transform> OtherTransform() const { return otherTransform; }
    void SetOtherTransform(Ref<Transform> newOtherTransform) { otherTransform = newOtherTransform; }
    void SetRadius(float newRadius) { radius = newRadius; }

    /// Raises the exit event whether or not the other was inside.
    void LeaveAreaTrigger();
    /// Raises nothing.
    void OverrideTriggerEnteredState(bool isEntered) { triggerEntered = isEntered; }

    SceneEvent<> OnOtherTransformEnter;
    SceneEvent<> OnOtherTransformExit;

private:
    void OnPhysicsStep() override;
    void OnDeactivated() override;

    Ref<Transform> otherTransform;
    float radius = 5;
    bool invokeExitEventOnDisable = false;
    bool triggerEntered = false;
};

}  // namespace Quobbin

using Quobbin::AreaTrigger;
