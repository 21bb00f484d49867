#pragma once

#include "engine/ui/UiElement.h"

/// Fades and switches everything on and below its object at once.
class CanvasGroup : public UiElement {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }

    /// Off: its controls still catch touches, but do nothing.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isOn) { interactable = isOn; }

    /// Off: touches go through to what lies behind.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool isOn) { takesTouches = isOn; }

    /// On: the groups above it neither fade nor silence what is on and below it, as for a shield that must stop
    /// fingers while its panel fades.
    bool IgnoresParentGroups() const { return ignoreParentGroups; }

    void HandDown(CanvasState& state) const override;

private:
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;
    bool ignoreParentGroups = false;
};
