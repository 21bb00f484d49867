/*
 * Picks one of three canvas heights from the screen's height in inches, once at the start, and
 * leaves the reference width alone. The limits must rise from small to medium, or the medium
 * height is not reached by size.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"

/// Gives a bigger screen a taller canvas, so that controls keep about their size in inches.
class CanvasSizeAdjuster : public SceneComponent {
public:
    static void Describe(TypeBuilder<CanvasSizeAdjuster>& type) {
        using Self = CanvasSizeAdjuster;
        type.Field("canvasScaler", &Self::canvasScaler);
        type.Field("smallScreenCanvasHeight", &Self::smallScreenCanvasHeight);
        type.Field("smallScreenMaxHeight", &Self::smallScreenMaxHeight);
        type.Field("mediumScreenCanvasHeight", &Self::mediumScreenCanvasHeight);
        type.Field("mediumScreenMaxHeight", &Self::mediumScreenMaxHeight);
        type.Field("bigScreenCanvasHeight", &Self::bigScreenCanvasHeight);
    }

private:
    void OnStarted() override {
        canvasScaler->SetReferenceResolution({canvasScaler->ReferenceResolution().x, CanvasHeight()});
    }

    int CanvasHeight() const {
        // A density below 10 is taken as unknown and gives 0 inches, which leads to the medium
        // height below.
        const float inches = Screen::Dpi() < 10 ? 0 : float(Screen::Height()) / Screen::Dpi();
        if (inches < 1) return mediumScreenCanvasHeight;
        // Limits are exclusive. By default 1200 pixels at 480 dpi are 2.5 inches, giving 1000;
        // exactly 3 inches already gives 1536, and 6.5 gives 2048.
        if (inches < smallScreenMaxHeight) return smallScreenCanvasHeight;
        return inches < mediumScreenMaxHeight ? mediumScreenCanvasHeight : bigScreenCanvasHeight;
    }

    Ref<CanvasScaler> canvasScaler;
    int smallScreenCanvasHeight = 1000;
    float smallScreenMaxHeight = 3;  ///< Inches.
    int mediumScreenCanvasHeight = 1536;
    float mediumScreenMaxHeight = 6.5f;
    int bigScreenCanvasHeight = 2048;
};
