/*
 * Drives the game in real time. Each pass polls input, hands the app the elapsed seconds and a
 * callback that draws and presents, sits out any pause, then sleeps for what is left of the frame.
 * `frameStart` ties these together: it is the base of both the next elapsed time and the sleep.
 */
#include "app/WindowLoop.h"

#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/WindowInput.h"
#include "engine/render/Graphics.h"

namespace {

using Seconds = std::chrono::duration<float>;

/// Keeps the processor cool where the driver does not wait for the display.
constexpr int HighestFrameRate = 144;
constexpr Seconds PausedPollInterval{0.1f};

AppSettings FittedTo(const Window& window, AppSettings settings) {
    settings.runtime.screen = window.Metrics();
    return settings;
}

}  // namespace

// The window is declared before the app and so is built first, which lets `FittedTo` read its
// metrics.
WindowLoop::WindowLoop(const WindowSettings& windowSettings, AppSettings appSettings)
    : window(windowSettings), app(FittedTo(window, std::move(appSettings))) {}

void WindowLoop::RunUntilQuit() {
    while (!AppLifecycle::IsQuitting()) {
        RunFrame();
        WaitWhilePaused();
        WaitForFrameTime();
    }
}

void WindowLoop::RunFrame() {
    const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
    PollWindowInput(window);
    app.RunFrame(Seconds(frameStart - previousStart).count(), [this] {
        Graphics::Get().Draw();
        window.Present();
    });
}

void WindowLoop::WaitWhilePaused() {
    if (!AppLifecycle::IsPaused()) return;
    Audio::Get().SetSuspended(true);
    // Polling goes on during the pause, about ten times a second. The quit test lets a quit end
    // the wait without a resume.
    while (AppLifecycle::IsPaused() && !AppLifecycle::IsQuitting()) {
        std::this_thread::sleep_for(PausedPollInterval);
        PollWindowInput(window);
    }
    Audio::Get().SetSuspended(false);
}

void WindowLoop::WaitForFrameTime() const {
    const int target = AppLifecycle::TargetFrameRate();
    // A target of 30 gives about 33.3 ms; 0 or less falls back to 144, about 6.9 ms. The time
    // counts from the start of the frame, so a frame that ran over does not wait.
    const Seconds shortestFrame{1.0f / static_cast<float>(target > 0 ? target : HighestFrameRate)};
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(shortestFrame));
}
