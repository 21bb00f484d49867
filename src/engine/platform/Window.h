#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/Screen.h"

struct SDL_Window;

/// There is nothing to draw on. The message is one sentence, for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class WindowMode {
    Resizable,
    Fullscreen,
    Offscreen,  ///< Needs no display.
};

struct WindowSettings {
    std::string title;
    IntVec2 size{1280, 720};
    WindowMode mode = WindowMode::Resizable;
};

/// A window with an OpenGL ES 3.0 context, which is current from its construction to its destruction.
/// Its framebuffer has colour, depth and stencil, and no multisampling.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowSettings& settings);

    /// As they are now: the player may resize the window at any time.
    ScreenMetrics Metrics() const;
    /// True when there is no GPU, and every pixel costs processor time. Needs a window to exist.
    static bool IsSoftwareRendered();

    /// Shows what was drawn, in step with the display where the driver can.
    void Present();
    /// For measuring: drawing calls return before the drawing is done.
    void WaitUntilDrawn() const;

private:
    /// Keeps the windowing library's video part running.
    class Video {
    public:
        explicit Video(WindowMode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
