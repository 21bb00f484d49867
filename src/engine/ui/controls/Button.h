/*
 * Invokes `onClick` for a click if the control responds at that moment, whatever it did at the
 * press.
 */
#pragma once

#include "engine/ui/controls/Control.h"

class Button : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type) {
        type.Base<Control>();
        type.Field("onClick", &Button::onClick);
    }

    void OnPointerClick(PointerEvent&) override {
        if (Responds()) onClick.Invoke();
    }

    SceneEvent<> onClick;
};
