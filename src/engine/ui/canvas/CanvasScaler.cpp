/*
 * Computes how many screen pixels one canvas unit takes, from the screen size at the time of the
 * call.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/platform/Screen.h"

namespace {

constexpr float NarrowestAspect = 4 / 3.0f;

}  // namespace

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

float CanvasScaler::ScaleFactor() const {
    // With a reference height of 720, a 1920 by 1080 screen gives min(1080, 1440) / 720 = 1.5.
    return std::min(Screen::Size().y, Screen::Size().x / NarrowestAspect) / std::max(referenceResolution.y, 1.0f);
}
