#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Global.h"

/// `Back` is the phone's back key, and Escape.
enum class Key { Back, Return, Tab, Backspace, Delete, Left, Right, Home, End };

/// Keys and typed text. A frame holds some text and then at most one key; what came later waits for the next frame,
/// so that edits keep their order however fast they are typed.
class Keyboard : public Global<Keyboard> {
public:
    /// Whether `key` went down in this frame. Editing keys repeat while held.
    static bool WasPressed(Key key) { return Get().pressed == key; }
    static bool WasAnyPressed() { return Get().pressed.has_value(); }
    /// UTF-8.
    static const std::string& TypedText() { return Get().typed; }

    /// On while a text field is being edited. It brings up the on-screen keyboard, where there is one.
    static void SetTextEntry(bool isOn) { Get().isEnteringText = isOn; }
    static bool IsEnteringText() { return Get().isEnteringText; }

    // What the device reports between frames.
    void Press(Key key) { reports.emplace_back(key); }
    void Type(std::string text) { reports.emplace_back(std::move(text)); }

    void BeginFrame();

private:
    std::deque<std::variant<Key, std::string>> reports;
    std::optional<Key> pressed;
    std::string typed;
    bool isEnteringText = false;
};
