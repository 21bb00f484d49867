/*
 * Drains SDL's event queue once per call and passes each event on: mouse and touch to
 * `Touchscreen`, keys and text to `Keyboard`, window changes to `AppLifecycle`. The left mouse
 * button acts as one more finger, and every position is turned into screen pixels counted from the
 * bottom left.
 */
#include "engine/input/WindowInput.h"

#include <SDL.h>

#include "engine/input/AppLifecycle.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"
#include "engine/platform/Window.h"

namespace {

// The mouse shares the contact numbers with SDL's fingers, so it takes the very end of the range.
constexpr Touchscreen::Contact MouseContact = std::numeric_limits<Touchscreen::Contact>::min();

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    // Whether the key repeats that the system sends while it is held are passed on too.
    bool repeats = false;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
};

/// From fractions of the window, counted from its top left.
Vec2 ScreenPoint(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

/// The mouse reports in the desktop's units, which on a dense display are larger than pixels.
template <class MouseEvent>
Vec2 MousePoint(const MouseEvent& event) {
    IntVec2 size;
    SDL_GetWindowSize(SDL_GetWindowFromID(event.windowID), &size.x, &size.y);
    // Half a unit is added to aim at the middle of the mouse's unit. In a window 100 units and 200
    // pixels high, y 0 becomes 0.005 from the top, which is pixel 199 from the bottom. The lower
    // limit of 1 avoids dividing by a zero size.
    return ScreenPoint((Vec2(event.x, event.y) + 0.5f) / Vec2(glm::max(size, 1)));
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL also makes mouse events out of touches. Those are dropped, since `OnFinger` reports the
    // same touch.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    if (event.state == SDL_PRESSED) return Touchscreen::Get().Press(MouseContact, MousePoint(event));
    Touchscreen::Get().Lift(MouseContact);
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    // Needs no check of the button: while it is up, no contact is down and the move is ignored.
    if (event.which != SDL_TOUCH_MOUSEID) Touchscreen::Get().Move(MouseContact, MousePoint(event));
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad is a touch device too, but its fingers do not point at places on the screen.
    const bool isOnScreen = SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT;
    if (!isOnScreen || event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 point = ScreenPoint({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return Touchscreen::Get().Press(event.fingerId, point);
    // A lift first reports its own position, because `Touchscreen` ignores moves of a contact that
    // has let go.
    Touchscreen::Get().Move(event.fingerId, point);
    if (event.type == SDL_FINGERUP) Touchscreen::Get().Lift(event.fingerId);
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
    for (const KeyBinding& binding : KeyBindings) {
        if (binding.code == event.keysym.sym && (binding.repeats || !event.repeat)) Keyboard::Get().Press(binding.key);
    }
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return AppLifecycle::Get().SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return AppLifecycle::Get().SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return AppLifecycle::Get().SetPaused(true);
        // Maximizing can also bring a minimized window back. If it was not paused, `SetPaused`
        // does nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return AppLifecycle::Get().SetPaused(false);
        default: return;
    }
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
        case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger);
        case SDL_KEYDOWN: return OnKeyDown(event.key);
        case SDL_TEXTINPUT: return Keyboard::Get().Type(event.text.text);
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
        // Only sets the flag. Components hear of it through `AnnounceQuit`.
        case SDL_QUIT: return AppLifecycle::Quit();
        default: return;
    }
}

void FollowTextEntry() {
    // Compared with SDL's own state, so that text input is started or stopped only when the two
    // differ.
    if (Keyboard::IsEnteringText() == static_cast<bool>(SDL_IsTextInputActive())) return;
    Keyboard::IsEnteringText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void PollWindowInput(const Window& window) {
    FollowTextEntry();
    SDL_PumpEvents();
    // Set after pumping, which lets SDL take in a resize, and before the events are handled,
    // because their points are scaled by `Screen::Size()`.
    Screen::Get().SetMetrics(window.Metrics());
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}
