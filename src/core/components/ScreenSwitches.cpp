/*
 * Switches scene objects as the screen's shape changes, by comparing its size each frame with what
 * was last seen and acting just on a change. One component sorts screens by width over height, the
 * other by which side is longer.
 */
#include "core/components/ScreenSwitches.h"

#include "engine/platform/Screen.h"

void AspectRatioEnabler::Describe(TypeBuilder<AspectRatioEnabler>& type) {
    type.Field("IsIPadAspect", &AspectRatioEnabler::IsIPadAspect);
    type.Field("IsIPhoneAspect", &AspectRatioEnabler::IsIPhoneAspect);
    type.Field("targets", &AspectRatioEnabler::targets);
}

void AspectRatioEnabler::OnStarted() { lastScreenSize = Screen::Size(); }

void AspectRatioEnabler::OnFrame() {
    constexpr float WidestTablet = 1.8f;
    // OnStarted has stored the size, so the first frame returns here unless the screen has changed
    // since.
    if (std::exchange(lastScreenSize, Screen::Size()) == Screen::Size()) return;
    // A 2048 x 1536 screen gives 1.33, a tablet; 2340 x 1080 gives 2.17, a phone.
    const bool isTablet = lastScreenSize.x / lastScreenSize.y <= WidestTablet;
    if (IsIPadAspect) ShowTargets(isTablet);
    if (IsIPhoneAspect) ShowTargets(!isTablet);
}

void AspectRatioEnabler::ShowTargets(bool show) const {
    for (const Ref<SceneObject>& target : targets) target->SetActive(show);
}

void DualOrientation::Describe(TypeBuilder<DualOrientation>& type) {
    type.Field("portrait", &DualOrientation::portrait);
    type.Field("landScape", &DualOrientation::landScape);
}

void DualOrientation::OnFrame() {
    const bool isPortrait = Screen::Size().x < Screen::Size().y;
    // Empty at first, which equals neither value, so the first frame sets both objects.
    if (std::exchange(wasPortrait, isPortrait) == isPortrait) return;
    portrait->SetActive(isPortrait);
    landScape->SetActive(!isPortrait);
}
