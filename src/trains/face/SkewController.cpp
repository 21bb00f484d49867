/*
 * Reads the direction of a handle as an angle and builds a shear from it. This transform turns one
 * way and scales unevenly, and its child turns the other way with scales of its own.
 */
#include "trains/face/SkewController.h"

#include "trains/face/FacePriority.h"

void SkewController::Describe(TypeBuilder<SkewController>& type) {
    type.Priority(FacePriority + 1);  // After whatever moves the handle.
    type.Field("skewHandleGizmo", &SkewController::skewHandleGizmo);
    type.Field("skewChildTransform", &SkewController::skewChildTransform);
    type.Field("axis", &SkewController::axis);
}

const SkewController::Shear& SkewController::GetShear() const {
    // Rows follow the order of SkewAxis, whose value is the index.
    static constexpr std::array<Shear, 3> ByAxis{{
        {Axis::Right, Axis::Up, {1, 0.5f, 1}, {1, 0.42f, 1}, {1, 2, 1}, {1, 1.8f, 1.3f}},
        {Axis::Up, Axis::Right, {0.5f, 1, 1}, {0.42f, 1, 1}, {2, 1, 1}, {1.8f, 1, 1.3f}},
        {Axis::Forward, Axis::Up, {1, 0.5f, 1}, {1, 0.42f, 1}, {1, 2, 1}, {1.3f, 1.8f, 1}},
    }};
    return ByAxis.at(static_cast<std::size_t>(axis));
}

void SkewController::OnCreated() {
    if (skewHandleGizmo) return;
    skewHandleGizmo = SceneObject::Create("SkewHandleGizmo_" + Name(), GetTransform().Parent()).GetTransform();
    // Lying on the up axis, a new handle gives an angle of 0. Its distance does not matter, only
    // its direction.
    skewHandleGizmo->SetLocalPosition(GetShear().upAxis * 2.0f);
}

void SkewController::OnLateFrame() {
    const Shear& shear = GetShear();
    const Vec3 handle = ProjectOnPlane(skewHandleGizmo->LocalPosition(), shear.skewAxis);
    const float angle = SignedAngle(shear.upAxis, handle, shear.skewAxis);
    // Squaring gives both directions the same scales: 45 and -45 yield 1, and 22.5 yields 0.25.
    // Beyond 45 the scales extrapolate.
    const float amount = (angle / 45) * (angle / 45);
    GetTransform().SetLocalEulerAngles(shear.skewAxis * (-angle / 2));
    GetTransform().SetLocalScale(LerpUnclamped(shear.scaleMap_From, shear.scaleMap_To, amount));
    // The child undoes the half turn above and adds another half: at 30 degrees, -15 and then 30.
    skewChildTransform->SetLocalEulerAngles(shear.skewAxis * angle);
    skewChildTransform->SetLocalScale(LerpUnclamped(shear.childScaleMap_From, shear.childScaleMap_To, amount));
}
