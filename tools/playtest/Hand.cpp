/*
 * Moves fingers over the touchscreen and steps the game so that it sees each change. Down, Move
 * and Up handle a numbered finger, while Tap, Hold and Drag combine them with one spare finger. A
 * finger is down exactly while `positions` has an entry for it, which is how a second Down, or a
 * Move or Up without a Down, is refused.
 */
#include "playtest/Hand.h"

#include "engine/input/Touchscreen.h"
#include "playtest/Playthrough.h"
#include "playtest/script/PlayFailure.h"

namespace Playtest {
namespace {

constexpr int SpareFinger = -1;
constexpr float TapSeconds = 0.05f;

}  // namespace

void Hand::Down(int finger, const Target& target) {
    if (positions.contains(finger)) throw PlayFailure("finger {} is already down", finger);
    positions[finger] = target.TouchPoint();
    Touchscreen::Get().Press(finger, positions[finger]);
    game.Step();
}

void Hand::Move(int finger, const Target& target, float seconds) {
    Vec2& position = PositionOf(finger);
    const Vec2 start = position;
    // At least one frame is played, so even a move of 0 seconds reaches its target.
    const int frames = std::max(game.FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The target's point is asked for anew in each frame, so a moving target is followed. With
        // 4 frames the shares are 0.25, 0.5, 0.75 and 1, which ends on the target.
        position = Lerp(start, target.ScreenPoint(), static_cast<float>(frame) / static_cast<float>(frames));
        Touchscreen::Get().Move(finger, position);
        game.Step();
    }
}

void Hand::Up(int finger) {
    // Called only for its check, which throws if the finger is not down.
    PositionOf(finger);
    positions.erase(finger);
    Touchscreen::Get().Lift(finger);
    game.Step();
}

void Hand::Tap(const Target& target) { Hold(target, TapSeconds); }

void Hand::Hold(const Target& target, float seconds) {
    Down(SpareFinger, target);
    game.Wait(seconds - game.FrameSeconds());  // Coming down took the first frame.
    Up(SpareFinger);
}

void Hand::Drag(const Target& from, const Target& to, float seconds) {
    Down(SpareFinger, from);
    Move(SpareFinger, to, seconds);
    Up(SpareFinger);
}

Vec2& Hand::PositionOf(int finger) {
    const auto found = positions.find(finger);
    if (found == positions.end()) throw PlayFailure("finger {} is not down", finger);
    return found->second;
}

}  // namespace Playtest
