/*
 * Works out whether a control reacts, which graphic stands for it, and how it fades when its own
 * switch is off.
 */
#include "engine/ui/controls/Control.h"

#include <algorithm>

#include "engine/ui/canvas/CanvasGroup.h"

namespace {

constexpr float SwitchedOffAlpha = 0.55f;

}  // namespace

void Control::Describe(TypeBuilder<Control>& type) {
    type.Base<UiElement>();
    type.Field("interactable", &Control::interactable);
    type.Field("targetGraphic", &Control::targetGraphic);
}

bool Control::Responds() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const Ref<CanvasGroup>& group : GetComponentsInParent<CanvasGroup>()) {
        // A disabled group neither blocks the control nor ends the search.
        if (!group->IsEnabled()) continue;
        if (!group->IsInteractable()) return false;
        // Tested after the group's own switch, so a group that ignores its parents can still block
        // the control.
        if (group->IgnoresParentGroups()) break;
    }
    return true;
}

Ref<Graphic> Control::TargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponentInChildren<Graphic>(Inactive::Include);
}

void Control::HandDown(CanvasState& state) const {
    // Multiplied into what came from above: 0.5 becomes 0.275.
    if (!interactable) state.alpha *= SwitchedOffAlpha;
}
