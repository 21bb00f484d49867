/*
 * Describes a group's settings to the type system and applies its fade and touch switch to the
 * state handed down.
 */
#include "engine/ui/canvas/CanvasGroup.h"

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<UiElement>();
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("takesTouches", &CanvasGroup::takesTouches);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::HandDown(CanvasState& state) const {
    if (ignoreParentGroups) {
        state.alpha = alpha;
        state.takesTouches = takesTouches;
        return;
    }
    // Nested groups combine: 0.5 inside 0.5 shows at 0.25, and one group without touches silences
    // those below it.
    state.alpha *= alpha;
    state.takesTouches &= takesTouches;
}
