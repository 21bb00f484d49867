#pragma once

#include "engine/ui/controls/Control.h"

class Image;

/// A number chosen by touching along a bar. A `FillMarker` on the bar serves as its handle.
class Slider : public Control, public IPotentialDragHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return value; }
    /// Keeps it in range, and raises `onValueChanged` when that changes it.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    // These bring the value into line without telling the listeners.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool isOn);

    void OnCreated() override;
    void OnPointerDown(PointerEvent& pointer) override { OnDrag(pointer); }
    void OnPotentialDrag(PointerEvent& pointer) override { pointer.usesDragThreshold = false; }
    void OnDrag(PointerEvent& pointer) override;

    SceneEvent<float> onValueChanged;

private:
    Ref<Image> bar;  ///< Its left end stands for the minimum and its right end for the maximum.
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
};
