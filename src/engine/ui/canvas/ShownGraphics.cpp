/*
 * Walks a root canvas depth first, parents before children, and lists the enabled graphics with
 * the state handed down to them, then sorts the list by the sorting order of their canvases.
 */
#include "engine/ui/canvas/ShownGraphics.h"

#include <algorithm>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace {

template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled() || !IsA<T>(*component)) continue;
        visit(dynamic_cast<T&>(*component));
    }
}

void Collect(const SceneObject& object, CanvasState state, std::vector<ShownGraphic>& shown) {
    if (!object.IsActiveSelf()) return;
    // `state` is this call's own copy, so a change here reaches this object's graphics and its
    // descendants but not its siblings.
    ForEachEnabled<UiElement>(object, [&](const UiElement& element) { element.HandDown(state); });
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { shown.push_back({&graphic, state}); });
    for (const Transform& child : object.GetTransform().Children()) Collect(child.GetObject(), state, shown);
}

}  // namespace

void CollectGraphics(const Canvas& root, std::vector<ShownGraphic>& shown) {
    Collect(root.GetObject(), {.canvas = &root}, shown);
    // The sort is stable, so graphics of equal order keep the order of the walk.
    std::ranges::stable_sort(shown, {}, [](const ShownGraphic& each) { return each.state.canvas->SortingOrder(); });
}
