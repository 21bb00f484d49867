#include "engine/ui/canvas/CanvasRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ShownGraphics.h"
#include "engine/ui/graphics/Graphic.h"

namespace {

bool IsTouchedAt(const ShownGraphic& shown, Vec2 screenPoint) {
    if (!shown.state.takesTouches || !shown.graphic->TakesTouches()) return false;
    if (shown.state.clip && !shown.state.clip->Contains(screenPoint)) return false;
    return shown.graphic->GetRectTransform().ContainsScreenPoint(screenPoint);
}

PointerHit HitOn(const ShownGraphic& shown, Vec2 screenPoint) {
    const Canvas& canvas = *shown.state.canvas;
    const Vec2 point = shown.graphic->GetRectTransform().ScreenToLocal(screenPoint).value();
    const Ref<Camera> camera = canvas.GetCamera();
    // At distance 0 it comes before its camera's colliders, just as it is drawn over them.
    return {.object = shown.graphic->GetObject(),
            .camera = camera,
            .worldPosition = shown.graphic->GetTransform().TransformPoint({point, 0}),
            .cameraDepth = camera ? camera->depth : Infinity,
            .sortingOrder = canvas.SortingOrder()};
}

}  // namespace

void CanvasRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) return;
    std::vector<ShownGraphic> shown;
    CollectGraphics(*canvas, shown);
    for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
        if (IsTouchedAt(*each, screenPoint)) hits.push_back(HitOn(*each, screenPoint));
    }
}
