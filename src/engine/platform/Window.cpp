/*
 * Opens an SDL window with an OpenGL ES context, shows its frames and measures its drawable area.
 * Window builds video, window and context in that order and tears them down in reverse, because
 * each needs the one before it. Failing to get any of the three throws a WindowError, and the
 * members already built are released on the way out.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

namespace {

constexpr IntVec2 SmallestSize{320, 240};

// SDL_GetError holds the latest message, so call this before any other SDL function can replace
// it.
[[noreturn]] void Fail(std::string_view what) { throw WindowError(fmt::format("{} ({}).", what, SDL_GetError())); }

[[noreturn]] void FailForOpenGL() { Fail("The game needs OpenGL ES 3.0, which this computer's graphics driver lacks"); }

void RequestFramebuffer() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Uint32 FlagsFor(WindowMode mode) {
    if (mode == WindowMode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    // Desktop fullscreen keeps the display's own resolution, whatever size the settings ask for.
    const Uint32 shape = mode == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | shape;
}

SDL_Window* Open(const WindowSettings& settings) {
    // SDL reads these attributes while it creates the window and the context, so setting them
    // later would have no effect on either.
    RequestFramebuffer();
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.size.x, settings.size.y, FlagsFor(settings.mode));
    if (!window) FailForOpenGL();
    if (settings.mode == WindowMode::Resizable) SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    return window;
}

/// Without a display the library settles for a driver that shows nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through the hint, or the environment variable of that name, was asked for
    // and is no fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// A driver that is unloaded takes its globals with it, and LeakSanitizer would blame us for what they point to.
void KeepDriversLoaded() {
    if constexpr (!__has_feature(address_sanitizer)) return;
    using Paths = std::vector<const char*>;
    const auto note = [](dl_phdr_info* library, size_t, void* paths) {
        static_cast<Paths*>(paths)->push_back(library->dlpi_name);
        return 0;
    };
    Paths paths;
    dl_iterate_phdr(note, &paths);
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE keeps it in memory after
    // its last user closes it.
    for (const char* path : paths) dlopen(path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Video::Video(WindowMode mode) {
    if (mode == WindowMode::Offscreen) {
        // Must come before the video part starts, which is when the driver is picked. The override
        // priority wins even over the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody reads the quit event that an interrupt would become.
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("The game found no display to open its window on");
    if (FellBackToInvisibleDriver()) {
        // The destructor does not run when the constructor throws, so the video part is stopped
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("The game found no display to open its window on: start it on a desktop, or under xvfb-run.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Hints outlast the video part; left in place, this one would make a later ordinary window
    // offscreen too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

Window::Window(const WindowSettings& settings)
    : video(settings.mode),
      window(Open(settings), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) FailForOpenGL();
    // Each swap then waits for the display's refresh. A driver may refuse, which is no reason to
    // stop.
    SDL_GL_SetSwapInterval(1);
    // Has to follow the creation of the context, which loads the driver's libraries; an earlier
    // walk would miss them.
    KeepDriversLoaded();
}

bool Window::IsSoftwareRendered() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The name is null when no context is current, and the answer is then false.
    const std::string_view renderer = name ? name : "";
    constexpr std::string_view Signs[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};
    return std::ranges::any_of(Signs, [&](std::string_view sign) { return renderer.find(sign) != renderer.npos; });
}

ScreenMetrics Window::Metrics() const {
    ScreenMetrics metrics;
    // Counts pixels and not window units: on a display scaled by 2, a window of 1280 by 720
    // measures 2560 by 1440.
    SDL_GL_GetDrawableSize(window.get(), &metrics.size.x, &metrics.size.y);
    const int display = SDL_GetWindowDisplayIndex(window.get());
    // The 0 replaces the default of 160, which would pass for a measured value.
    if (SDL_GetDisplayDPI(display, &metrics.dpi, nullptr, nullptr) != 0) metrics.dpi = 0;
    return metrics;
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

void Window::WaitUntilDrawn() const { glFinish(); }
