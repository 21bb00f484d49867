#pragma once

#include "engine/scene/SceneComponent.h"

/// Shears a child by the angle of a handle, with two opposite turns and uneven scales.
class SkewController : public SceneComponent {
public:
    enum class SkewAxis { X, Y, Z };

    static void Describe(TypeBuilder<SkewController>& type);

private:
    /// The scales run from no shear to that of 45 degrees.
    struct Shear {
        Vec3 skewAxis, upAxis;
        Vec3 scaleMap_From, scaleMap_To;
        Vec3 childScaleMap_From, childScaleMap_To;
    };

    void OnCreated() override;
    void OnLateFrame() override;
    const Shear& GetShear() const;

    Ref<Transform> skewHandleGizmo;  ///< A sibling; one is made if none is set.
    Ref<Transform> skewChildTransform;
    SkewAxis axis = SkewAxis::X;
};
