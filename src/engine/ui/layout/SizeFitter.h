#pragma once

#include "engine/ui/UiElement.h"

/// Makes its rectangle as wide or as high as the text or group beside it needs. It grows away from the pivot.
class SizeFitter : public UiElement {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    void Fit(Dimension dimension);

private:
    bool fitsWidth = false;
    bool fitsHeight = false;
};
