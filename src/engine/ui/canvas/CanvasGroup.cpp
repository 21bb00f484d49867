#include "engine/ui/canvas/CanvasGroup.h"

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<UiElement>();
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("takesTouches", &CanvasGroup::takesTouches);
}

void CanvasGroup::HandDown(CanvasState& state) const {
    state.alpha *= alpha;
    state.takesTouches &= takesTouches;
}
