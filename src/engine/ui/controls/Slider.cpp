/*
 * Turns a touch along the bar into a number and shows it as the bar's fill. Every change of the
 * value goes through `SetValueWithoutNotify`, which rounds, clamps and redraws; `SetValue` adds
 * the event on top.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/graphics/Image.h"

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>();
    type.Field("bar", &Slider::bar);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnCreated() {
    Control::OnCreated();
    // Brings the value from data into range and fills the bar, without an event.
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float oldValue = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping: at a maximum of 1 already reached, `SetValue(5)` raises nothing.
    if (value != oldValue) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // NaN differs even from itself, so once stored it would pass for a change at each later call.
    if (std::isnan(newValue)) return;
    value = Clamp(wholeNumbers ? Round(newValue) : newValue, minValue, maxValue);
    bar->SetFillAmount(InverseLerp(minValue, maxValue, value));
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValueWithoutNotify(value);
}

void Slider::SetWholeNumbers(bool isOn) {
    wholeNumbers = isOn;
    SetValueWithoutNotify(value);
}

void Slider::OnDrag(PointerEvent& pointer) {
    const RectTransform& track = bar->GetRectTransform();
    const std::optional<Vec2> point = track.ScreenToLocal(pointer.position);
    if (!point || !Responds()) return;
    const Rect rect = track.GetRect();
    // On a track from -50 to 50 with values from 0 to 10, a touch at 30 is 0.8 of the way and
    // gives 8.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.Min().x, rect.Max().x, point->x)));
}
