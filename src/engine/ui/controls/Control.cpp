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
    const auto allows = [](const Ref<CanvasGroup>& group) { return group->IsInteractable() || !group->IsEnabled(); };
    return interactable && IsActiveAndEnabled() && std::ranges::all_of(GetComponentsInParent<CanvasGroup>(), allows);
}

Ref<Graphic> Control::TargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponentInChildren<Graphic>(Inactive::Include);
}

void Control::HandDown(CanvasState& state) const {
    if (!interactable) state.alpha *= SwitchedOffAlpha;
}
