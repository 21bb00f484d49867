/*
 * Notes which touches are drawing, and on release casts the whole recorded stroke into the physics
 * scene in one go. Listeners hear the start event, then the created spline, then the finish event.
 * A release counts only if OnDragBegan noted that touch before. A stroke that hits nothing yields
 * no spline, but its finish event still fires.
 */
#include "creator/drawing/PathDrawingController.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/spline/ReducePoints.h"
#include "input/touch/InteractiveObject.h"

namespace Pellimore::PathDrawing {

namespace {

constexpr float RayLength = 999;
constexpr float KeptApart = 1;     ///< Units between the points kept of a stroke.
constexpr float Tolerance = 0.3f;  ///< Of the thinning.

}  // namespace

void PathDrawingController::Describe(TypeBuilder<PathDrawingController>& type) {
    using Self = PathDrawingController;
    type.Field("pathDrawingHandle", &Self::pathDrawingHandle);
    type.Field("raycastLayerMask", &Self::raycastLayerMask);
    type.Inject(&Self::inputService);
}

void PathDrawingController::OnStarted() {
    if (pathDrawingHandle) {
        pathDrawingHandle->Drag().AddListener({this, &PathDrawingController::OnDragBegan});
    } else {
        inputService->DragBegan().AddListener({this, &PathDrawingController::OnDragBegan});
    }
    inputService->Released().AddListener({this, &PathDrawingController::OnReleased});
}

void PathDrawingController::OnDragBegan(TouchPtr touch) {
    draggingInputs.push_back(touch->index);
    startedDrawingPath.Trigger(touch);
}

void PathDrawingController::OnReleased(TouchPtr touch) {
    if (std::erase(draggingInputs, touch->index) == 0) return;
    CreatePath(touch->pathPositions);
    finishedDrawingPath.Trigger(touch);
}

void PathDrawingController::CreatePath(std::span<const Vec2> screenPositions) {
    Log::Info("CreatePath");
    const Ref<Camera> camera = Camera::Main();
    std::vector<Vec3> kept;
    for (const Vec2& position : screenPositions) {
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(position), RayLength, raycastLayerMask);
        // Distance is taken from the last kept point, not from the last sample, so many tiny steps
        // still add up: of hits at 0, 0.6 and 1.2 along a line, 0 and 1.2 are kept.
        if (hit && (kept.empty() || Distance(hit->point, kept.back()) > KeptApart)) kept.push_back(hit->point);
    }
    if (kept.empty()) return;
    const std::vector<Vec3> reduced = ReducePoints(kept, Tolerance);
    createdPath.Trigger(Spline::CatmullRom(reduced));
    // The handle moves to the stroke's end, so that the next stroke can be picked up from there.
    if (pathDrawingHandle) pathDrawingHandle->GetTransform().SetPosition(kept.back());
}

}  // namespace Pellimore::PathDrawing
