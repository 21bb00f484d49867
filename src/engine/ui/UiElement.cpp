/*
 * Finds or adds the element's RectTransform on first use, then keeps the reference.
 */
#include "engine/ui/UiElement.h"

RectTransform& UiElement::GetRectTransform() const {
    if (!rectTransform) rectTransform = GetObject().GetOrAddComponent<RectTransform>();
    return *rectTransform;
}
