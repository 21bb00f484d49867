#pragma once

#include "engine/scene/SceneComponent.h"

class Camera;

/// Moves a `SkewController`'s handle: furthest with the camera straight to the side, and not at all from behind.
class SideSkewProjection : public SceneComponent {
public:
    static void Describe(TypeBuilder<SideSkewProjection>& type);

private:
    void OnStarted() override;
    void OnLateFrame() override;

    Ref<Transform> rootTransform;  ///< Its own, unless set.
    Ref<Transform> faceJointTransform;
    Ref<Transform> skewControllerTransform;
    float multiplier = 1;

    Ref<Camera> mainCamera;
};
