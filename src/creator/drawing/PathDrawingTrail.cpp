/*
 * Shows the stroke in progress as a line, switched on and off by the controller's start and finish
 * events. Between them, each physics step looks up the followed touch and appends its hit to the
 * line renderer, which is the only store of the points. One touch is followed at a time: a later
 * start clears the line and takes over pointerId.
 */
#include "creator/drawing/PathDrawingTrail.h"

#include "creator/drawing/PathDrawingController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/spline/ReducePoints.h"

namespace Pellimore::TrackEditor {

namespace {

constexpr int MostPointsUnthinned = 10;
constexpr float Tolerance = 0.05f;

}  // namespace

void PathDrawingTrail::Describe(TypeBuilder<PathDrawingTrail>& type) {
    using Self = PathDrawingTrail;
    type.Inject(&Self::multiTouchInputService);
    type.Field("pathDrawingController", &Self::pathDrawingController);
    type.Field("lineRenderer", &Self::lineRenderer);
    type.Field("offset", &Self::offset);
}

void PathDrawingTrail::OnStarted() {
    pathDrawingController->StartedDrawingPath().AddListener({this, &PathDrawingTrail::OnStartedDrawingPath});
    pathDrawingController->FinishedDrawingPath().AddListener({this, &PathDrawingTrail::OnFinishedDrawingPath});
}

void PathDrawingTrail::OnStartedDrawingPath(TouchPtr touch) {
    lineRenderer->SetEnabled(true);
    // Cleared before the first point goes in, since AddPointToLine builds on whatever the renderer
    // holds.
    lineRenderer->SetPositions({});
    pointerId = touch->index;
    AddPointToLine(touch->currentPosition);
}

void PathDrawingTrail::OnPhysicsStep() {
    if (!lineRenderer->IsEnabled() || pointerId < 0) return;
    const TouchPtr touch = multiTouchInputService->GetTouch(pointerId);
    // A finger that rests adds nothing, so the line does not fill with copies of one point.
    if (touch && touch->phase == TouchPhase::Moved) AddPointToLine(touch->currentPosition);
}

void PathDrawingTrail::AddPointToLine(Vec2 screenPosition) {
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition), Infinity, LayerMask::Everything());
    if (!hit) return;
    std::vector<Vec3> points;
    for (int i = 0; i < lineRenderer->PositionCount(); ++i) points.push_back(lineRenderer->GetPosition(i));
    points.push_back(hit->point + offset);
    // Ten points stay as they are; the eleventh sets off the thinning. The result goes back to the
    // renderer, so later rounds work on a line already thinned.
    if (std::ssize(points) > MostPointsUnthinned) points = ReducePoints(points, Tolerance);
    lineRenderer->SetPositions(std::move(points));
}

void PathDrawingTrail::OnFinishedDrawingPath(TouchPtr) {
    pointerId = -1;
    lineRenderer->SetEnabled(false);
    lineRenderer->SetPositions({});
}

}  // namespace Pellimore::TrackEditor
