#pragma once

#include "engine/scene/SceneComponent.h"
#include "input/touch/MultiTouchInputService.h"

class LineRenderer;
namespace Pellimore::PathDrawing {
class PathDrawingController;
}

namespace Pellimore::TrackEditor {

using PathDrawing::PathDrawingController;

/// A trail that follows the drawing finger over the ground, and goes when the stroke ends.
class PathDrawingTrail : public SceneComponent {
public:
    static void Describe(TypeBuilder<PathDrawingTrail>& type);

private:
    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnStartedDrawingPath(TouchPtr touch);
    void OnFinishedDrawingPath(TouchPtr touch);
    void AddPointToLine(Vec2 screenPosition);

    Ref<MultiTouchInputService> multiTouchInputService;
    Ref<PathDrawingController> pathDrawingController;
    Ref<LineRenderer> lineRenderer;
    Vec3 offset{0, 0.5f, 0};
    int pointerId = -1;  ///< No finger.
};

}  // namespace Pellimore::TrackEditor
