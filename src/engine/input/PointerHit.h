#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

class Camera;
class SceneObject;

/// Something under a screen point.
struct PointerHit {
    Ref<SceneObject> object;  ///< Null for "nothing".
    Ref<Camera> camera;       ///< What it is seen through; null on a screen canvas.
    Vec3 worldPosition;

    // What is in front is decided by these, in turn. Hits that tie keep the order their raycaster gave them.
    float cameraDepth = Infinity;  ///< Higher is in front; a screen canvas is in front of every camera.
    int sortingOrder = 0;          ///< Higher is in front.
    float distance = 0;            ///< From the camera. A canvas gives all its elements the same one.
};
