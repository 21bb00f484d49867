#pragma once

#include "engine/scene/SceneComponent.h"

class Camera;
class EyeBlinks;

/// Turns a face towards the camera: fully when seen from the front, and not at all from behind.
class FaceProjection : public SceneComponent {
public:
    static void Describe(TypeBuilder<FaceProjection>& type);

private:
    void OnStarted() override;
    void OnLateFrame() override;

    void Turn(Vec3 toCamera) const;
    void FlipProfile(Vec3 toCamera);

    Ref<Transform> rootTransform;  ///< Its own, unless set.
    Ref<Transform> faceJointTransform;
    Ref<Transform> faceProfileTransform;  ///< Mirrored when the camera changes sides. A symmetrical face needs none.
    int defaultFaceProfileOrientation = 1;
    Ref<EyeBlinks> eyeBlinks;  ///< A blink hides the mirroring.
    float multiplier = 1;

    Ref<Camera> mainCamera;
    int faceProfileSign = 0;
};
