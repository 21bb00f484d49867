#pragma once

#include "engine/ui/controls/Control.h"

/// A switch that a tap flips.
class Toggle : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when that changes it.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnCreated() override;
    void OnPointerClick(PointerEvent& pointer) override;

    SceneEvent<bool> onValueChanged;

private:
    void ShowState();

    bool isOn = false;
    Ref<Graphic> onGraphic;  ///< Optional; enabled while it is on.
};
