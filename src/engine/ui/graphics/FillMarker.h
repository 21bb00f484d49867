#pragma once

#include "engine/ui/UiElement.h"

/// Rides on the end of a filling bar. It is a child of the bar's `Image`.
class FillMarker : public UiElement {
public:
    static void Describe(TypeBuilder<FillMarker>& type);

    void OnLateFrame() override;

private:
    float inset = 0;  ///< It comes no nearer than this to the bar's ends; canvas units.
};
