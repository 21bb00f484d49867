#include "engine/ui/canvas/CanvasRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ShownGraphics.h"
#include "engine/ui/graphics/Graphic.h"

namespace {

/// Where the ray meets the graphic, in its own space, if that is within its rectangle and it takes touches there.
std::optional<Vec2> TouchedAt(const ShownGraphic& shown, Vec2 screenPoint, const Ray& ray) {
    if (!shown.state.takesTouches || !shown.graphic->TakesTouches()) return std::nullopt;
    if (shown.state.clip && !shown.state.clip->Contains(screenPoint)) return std::nullopt;
    const RectTransform& rectangle = shown.graphic->GetRectTransform();
    const std::optional<Vec2> point = rectangle.RayToLocal(ray);
    return point && rectangle.GetRect().Contains(*point) ? point : std::nullopt;
}

PointerHit HitOn(const ShownGraphic& shown, Vec2 point) {
    const Canvas& canvas = *shown.state.canvas;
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
    // Every canvas below a root one sees through the root's camera.
    const Ray ray = canvas->ScreenPointToRay(screenPoint);
    for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
        if (const std::optional<Vec2> point = TouchedAt(*each, screenPoint, ray)) hits.push_back(HitOn(*each, *point));
    }
}
