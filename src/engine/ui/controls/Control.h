#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/graphics/Graphic.h"

/// Base of what a finger operates. It hears touches on the graphics on and below its object.
class Control : public UiElement, public IPointerDownHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Its own switch. A control that is switched off looks pale.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isOn) { interactable = isOn; }
    /// Whether it is active and neither it nor a group above it is switched off.
    bool Responds() const;

    /// Its visible part: the one that data names, else the first on or below it.
    Ref<Graphic> TargetGraphic() const;

    void HandDown(CanvasState& state) const override;
    /// Takes the press, so that it does not go on to an ancestor.
    void OnPointerDown(PointerEvent&) override {}

private:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
};
