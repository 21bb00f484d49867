/*
 * Feeds raw finger and key reports to the input devices and checks what each frame makes of them.
 * Reports may come at any time and wait in the device until BeginFrame, and the static getters
 * then show that frame's state.
 */
#include <gmock/gmock.h>

#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

namespace {

using enum FingerPhase;
using Seen = std::vector<std::pair<int, FingerPhase>>;

// BeginFrame has to come first, because the list of fingers changes only there.
Seen NextFrame(Touchscreen& screen) {
    screen.BeginFrame();
    Seen seen;
    for (const Finger& finger : Touchscreen::Fingers()) seen.emplace_back(finger.id, finger.phase);
    return seen;
}

TEST(Touchscreen, AFlickBetweenTwoFramesIsStillAPressAMoveAndALift) {
    Touchscreen screen;
    screen.Press(7, {10, 10});
    screen.Move(7, {60, 10});
    screen.Lift(7);

    // All three reports came before the first frame, but a finger goes through one phase per
    // frame, so they are spread over three. The last position outlasts the finger.
    ASSERT_EQ(NextFrame(screen), (Seen{{0, Began}}));
    EXPECT_EQ(Touchscreen::Fingers()[0].position, Vec2(10, 10));
    ASSERT_EQ(NextFrame(screen), (Seen{{0, Moved}}));
    EXPECT_EQ(Touchscreen::Fingers()[0].delta, Vec2(50, 0));
    EXPECT_EQ(NextFrame(screen), (Seen{{0, Ended}}));
    EXPECT_EQ(NextFrame(screen), Seen{});
    EXPECT_EQ(Touchscreen::LastPosition(), Vec2(60, 10));
}

TEST(Touchscreen, AFingerGetsTheLowestIdThatNoListedFingerHas) {
    Touchscreen screen;
    screen.Press(100, {});
    screen.Press(200, {});
    EXPECT_EQ(NextFrame(screen), (Seen{{0, Began}, {1, Began}}));
    screen.Lift(100);
    // Finger 0 is still listed as ended in this frame, so the new touch gets 2. Only in the next
    // frame is 0 free again for the third finger.
    screen.Press(100, {});
    EXPECT_EQ(NextFrame(screen), (Seen{{0, Ended}, {1, Stationary}, {2, Began}}));
    screen.Press(300, {});
    EXPECT_EQ(NextFrame(screen), (Seen{{1, Stationary}, {2, Stationary}, {0, Began}}));
}

TEST(Touchscreen, LostAndStrayReportsLeaveNoFingerStuck) {
    Touchscreen screen;
    // No finger 5 is down, so its reports are dropped and take up no id.
    screen.Move(5, {1, 1});
    screen.Lift(5);
    screen.Press(1, {});
    EXPECT_EQ(NextFrame(screen), (Seen{{0, Began}}));
    // A second press without a lift means that the lift was lost: the old finger is cancelled and
    // the new one gets the next id.
    screen.Press(1, {});
    EXPECT_EQ(NextFrame(screen), (Seen{{0, Cancelled}, {1, Began}}));
    screen.CancelAll();
    screen.Lift(1);
    EXPECT_EQ(NextFrame(screen), (Seen{{1, Cancelled}}));
    EXPECT_EQ(NextFrame(screen), Seen{});
}

TEST(Keyboard, FastTypingKeepsItsOrder) {
    Keyboard keyboard;
    keyboard.Type("a");
    keyboard.Type("b");
    // The "c" typed after the Backspace waits for the next frame. If it came in the same one, the
    // text would read "abc" and the key's place in it would be lost.
    keyboard.Press(Key::Backspace);
    keyboard.Type("c");

    keyboard.BeginFrame();
    EXPECT_EQ(Keyboard::TypedText(), "ab");
    EXPECT_TRUE(Keyboard::WasPressed(Key::Backspace));
    keyboard.BeginFrame();
    EXPECT_EQ(Keyboard::TypedText(), "c");
    EXPECT_FALSE(Keyboard::WasPressed(Key::Backspace));
}

}  // namespace
