#pragma once

#include "engine/scene/SceneComponent.h"

/// A framing: its position is seen in the middle of the screen, along its forward axis.
class CameraFocusPoint : public SceneComponent {
public:
    static void Describe(TypeBuilder<CameraFocusPoint>& type) {
        type.Field("FieldOfView", &CameraFocusPoint::FieldOfView);
        type.Field("Distance", &CameraFocusPoint::Distance);
        type.Field("SquareScreenOffset", &CameraFocusPoint::SquareScreenOffset);
    }

    float FieldOfView = 20;  ///< Vertical, in degrees.
    float Distance = 20;
    float SquareScreenOffset = 0;  ///< Added to the distance on a 4:3 screen; less on wider ones.
};
