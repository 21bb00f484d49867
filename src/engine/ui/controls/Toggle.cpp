/*
 * Keeps an on or off state and enables a graphic to match it. A tap goes through `SetOn`, which
 * skips an unchanged state and updates the graphic before it tells the listeners.
 */
#include "engine/ui/controls/Toggle.h"

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("onGraphic", &Toggle::onGraphic);
    type.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnCreated() {
    Control::OnCreated();
    // Makes the graphic agree with the state from data.
    ShowState();
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    ShowState();
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (Responds()) SetOn(!isOn);
}

void Toggle::ShowState() {
    if (onGraphic) onGraphic->SetEnabled(isOn);
}
