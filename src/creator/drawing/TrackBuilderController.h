#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/spline/Spline.h"

namespace Pellimore::PathDrawing {
class PathDrawingController;
}
class SplineContainer;
class SplineInstancer;

namespace Pellimore::TrackBuilding {

using PathDrawing::PathDrawingController;

/// Lays each drawn spline as track, joined to the end of the one before.
class TrackBuilderController : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrackBuilderController>& type);

private:
    void OnCreated() override;
    void OnCreatedPath(Spline spline);

    Ref<PathDrawingController> pathDrawingController;
    Ref<SplineContainer> splineContainer;
    Ref<SplineInstancer> splineInstancer;
};

}  // namespace Pellimore::TrackBuilding
