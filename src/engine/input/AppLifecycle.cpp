/*
 * Keeps the focus, pause and quit state and broadcasts it to components, focus and pause only when
 * the value changes.
 */
#include "engine/input/AppLifecycle.h"

#include "engine/input/Touchscreen.h"
#include "engine/scene/Lifecycle.h"

void AppLifecycle::SetFocused(bool focused) {
    if (std::exchange(hasFocus, focused) == focused) return;
    // This only marks the fingers. Their gestures end once `Touchscreen` shows them as cancelled.
    if (!focused) Touchscreen::Get().CancelAll();
    Lifecycle::Get().Broadcast(&SceneComponent::OnAppFocus, focused);
}

void AppLifecycle::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) Lifecycle::Get().Broadcast(&SceneComponent::OnAppPause, paused);
}

void AppLifecycle::AnnounceQuit() {
    isQuitting = true;
    Lifecycle::Get().Broadcast(&SceneComponent::OnAppQuit);
}
