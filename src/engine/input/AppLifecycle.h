#pragma once

#include "engine/base/Global.h"

/// Whether the game is in front of the player, and whether it is to go on.
class AppLifecycle : public Global<AppLifecycle> {
public:
    static bool HasFocus() { return Get().hasFocus; }
    /// Out of sight. No frames run meanwhile.
    static bool IsPaused() { return Get().isPaused; }

    /// The game ends after this frame.
    static void Quit() { Get().isQuitting = true; }
    static bool IsQuitting() { return Get().isQuitting; }

    /// Frames a second that the game does not exceed. With 0 it keeps pace with the display.
    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate; }

    // For whoever runs the frames, between two of them. Components hear of each change through their `OnApp` hooks.
    /// Losing focus also cancels the fingers, whose lifts would go elsewhere.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void AnnounceQuit();
    void CancelQuit() { isQuitting = false; }

private:
    bool hasFocus = true;
    bool isPaused = false;
    bool isQuitting = false;
    int targetFrameRate = 0;
};
