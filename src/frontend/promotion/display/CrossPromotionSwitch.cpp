/*
 * Compares the cross-promotion setting with the content's own active flag, and switches the
 * content when they differ.
 */
#include "frontend/promotion/display/CrossPromotionSwitch.h"

#include "core/context/GameContext.h"

void CrossPromotionSwitch::Describe(TypeBuilder<CrossPromotionSwitch>& type) {
    type.Field("content", &CrossPromotionSwitch::content);
}

void CrossPromotionSwitch::Apply() {
    const bool isOn = GameContext::CrossPromotion();
    // Calls SetActive only on a change, since Apply runs every frame.
    if (content->IsActiveSelf() != isOn) content->SetActive(isOn);
}
