/*
 * Adds each created spline to the container, ties it to its predecessor and refreshes the
 * instancer. Both components are fetched before the listener is added, because the handler uses
 * them. The first spline has nothing to join and is only added.
 */
#include "creator/drawing/TrackBuilderController.h"

#include "creator/drawing/PathDrawingController.h"
#include "engine/paths/SplineContainer.h"
#include "engine/paths/SplineInstancer.h"

namespace Pellimore::TrackBuilding {

void TrackBuilderController::Describe(TypeBuilder<TrackBuilderController>& type) {
    type.Field("pathDrawingController", &TrackBuilderController::pathDrawingController);
}

void TrackBuilderController::OnCreated() {
    splineContainer = GetComponent<SplineContainer>();
    splineInstancer = GetComponent<SplineInstancer>();
    pathDrawingController->CreatedPath().AddListener({this, &TrackBuilderController::OnCreatedPath});
}

void TrackBuilderController::OnCreatedPath(Spline spline) {
    if (splineContainer->Splines().empty()) {
        splineContainer->AddSpline(std::move(spline));
    } else {
        // Both counts are taken before the add, while the old spline is still the last: with 2
        // splines, the last of 5 knots, {1, 4} is joined to {2, 0}.
        const std::size_t knots = splineContainer->Splines().back().Knots().size();
        const std::size_t splines = splineContainer->Splines().size();
        splineContainer->AddSpline(std::move(spline));
        splineContainer->JoinKnots({splines - 1, knots - 1}, {splines, 0});
    }
    splineInstancer->Refresh();
}

}  // namespace Pellimore::TrackBuilding
