/*
 * Fills each frame from the queued reports, up to the first key.
 */
#include "engine/input/Keyboard.h"

void Keyboard::BeginFrame() {
    pressed.reset();
    typed.clear();
    // Text "a", Back, text "b" gives "a" with Back now and "b" next frame.
    for (; !reports.empty() && !pressed; reports.pop_front()) {
        if (const Key* key = std::get_if<Key>(&reports.front())) {
            pressed = *key;
        } else {
            typed += std::get<std::string>(reports.front());
        }
    }
}
