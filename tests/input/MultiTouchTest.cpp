/*
 * Feeds presses, moves and lifts to the multi-touch service and checks the gestures it reports,
 * both on itself and on the object under the finger. Input is given either in world places through
 * the fixture's helpers or in raw pixels through the Touchscreen. The service looks at touches as
 * steps pass, so raw input needs a Step after it. Listeners write into one shared list, which
 * shows the order across sources.
 */
#include "engine/input/Touchscreen.h"
#include "input/touch/InteractiveObject.h"
#include "input/touch/MultiTouchInputService.h"
#include "support/FingerTest.h"

namespace {

// Left and Right are the centres of the two staged spheres. Sky misses both, yet lies within Wall,
// which reaches 20 units up, once Wall is active.
constexpr Vec3 Left{-5, 0, 0}, Right{5, 0, 0}, Sky{0, 8, 0};

class MultiTouchTest : public FingerTest {
protected:
    // Wall starts inactive because it is large enough to catch touches meant for empty space.
    MultiTouchTest() {
        Stage(R"(
- {name: Left, position: [-5, 0, 0], components: {SphereCollider: {}, InteractiveObject: {}}}
- {name: Right, position: [5, 0, 0], components: {SphereCollider: {}, InteractiveObject: {}}}
- {name: Wall, active: false, components: {BoxCollider: {size: [60, 40, 1]}, InteractiveObject: {}}}
- from: ui/canvas
  children:
    - name: SafeArea
      children:
        - {name: Button, from: ui/round-button, components: {RectTransform: {anchor: TopRight, position: [-70, -70]}}}
)");
        touch = Find<MultiTouchInputService>("MultiTouchInputService");
    }

    void ListenToGestures() {
        Listen(touch->Pressed(), "press");
        Listen(touch->LongPressed(), "long");
        Listen(touch->DragBegan(), "drag");
        Listen(touch->Released(), "release");
        Listen(touch->Tapped(), "tap");
    }

    void ListenTo(const std::string& object) {
        const auto target = Find<InteractiveObject>(object);
        Listen(target->Pressed(), object + " press");
        Listen(target->Drag(), object + " drag");
        Listen(target->Released(), object + " release");
        Listen(target->Tapped(), object + " tap");
    }

    Ref<MultiTouchInputService> touch;
};

// The pairs 36 and 37 pixels, and 0.1 and 0.3 seconds, bracket the limits for a drag and a tap. A
// drag goes by the total distance travelled: {20, 0} ends where it began, but 20 + 20 = 40 exceeds
// 36. A long press goes by the distance from the press: after 1.5 seconds it comes for {100, 0},
// which returned, and not for a finger resting 120 pixels away.
TEST_F(MultiTouchTest, TimeAndTravelDecideTheGesture) {
    struct Case {
        std::vector<float> path;  // Pixels to the right of the press. A drag begins beyond 36.
        float restSeconds;
        Heard expected;
    };
    const Case cases[] = {
        {{}, 0.1f, {"press", "release", "tap"}},
        {{36}, 0, {"press", "release", "tap"}},
        {{}, 0.3f, {"press", "release"}},
        {{}, 3, {"press", "long", "release"}},
        {{37, 80, 120}, 1.5f, {"press", "drag", "release"}},
        {{20, 0}, 0, {"press", "drag", "release"}},
        {{100, 0}, 1.5f, {"press", "drag", "long", "release"}},
    };
    ListenToGestures();
    for (const Case& c : cases) {
        Touchscreen::Get().Press(0, {100, 100});
        // Gives the press a step of its own before the finger moves.
        Step();
        for (const float x : c.path) {
            Touchscreen::Get().Move(0, {100 + x, 100});
            Step();
        }
        StepSeconds(c.restSeconds);
        Lift(0);
        // The reference points into the array, so the subtraction yields the index of the failing
        // case.
        EXPECT_EQ(TakeHeard(), c.expected) << "case " << &c - cases;
    }
}

TEST_F(MultiTouchTest, ARecordServesItsFingerAgainAndOutlivesAClear) {
    Pull(0, Left, Right);
    const TouchPtr record = touch->GetTouch(0);
    Lift(0);
    // A lifted touch stays listed until the next step.
    EXPECT_EQ(touch->ActiveTouches(), Touches{record});
    Step();
    EXPECT_TRUE(touch->ActiveTouches().empty());

    Press(0, Sky);
    EXPECT_EQ(touch->GetTouch(0), record);
    // Pressing again resets the distance, while endPosition keeps the place of the previous lift.
    EXPECT_EQ(record->totalDistance, 0);
    EXPECT_THAT(record->endPosition, IsNear(PixelOf(Right)));

    // The finger is still down, but its later move neither brings the touch back nor changes the
    // record that the test holds.
    touch->ClearTouches();
    Move(0, Left);
    EXPECT_FALSE(touch->GetTouch(0));
    EXPECT_THAT(record->currentPosition, IsNear(PixelOf(Sky)));
}

// Two resting fingers are no pinch; it begins when one moves. The value is then 1, and spreading
// the fingers by one screen height adds 1 to it. A third finger ends the pinch.
TEST_F(MultiTouchTest, APinchLastsWhileExactlyTwoFingersAreDown) {
    Listen(touch->PinchBegan(), "began");
    Listen(touch->OnPinchEnded(), "ended");
    Touchscreen::Get().Press(0, {100, 100});
    Touchscreen::Get().Press(1, {200, 100});
    Step(5);
    EXPECT_EQ(TakeHeard(), Heard{});

    Touchscreen::Get().Move(1, {300, 100});
    Step();
    EXPECT_FLOAT_EQ(touch->GetPinchValue(), 1);
    Touchscreen::Get().Move(1, {300 + Screen::Size().y, 100});
    Step();
    EXPECT_FLOAT_EQ(touch->GetPinchValue(), 2);
    Press(2, Sky);
    Step(3);
    EXPECT_EQ(TakeHeard(), (Heard{"began", "ended"}));
}

// The second press makes Right the target of both fingers. Lifting finger 0, which is over Left,
// therefore releases and taps Right, and lifting finger 1 adds nothing. A drag is heard after each
// press although no finger moves.
TEST_F(MultiTouchTest, AllFingersShareTheObjectPressedLast) {
    ListenTo("Left");
    ListenTo("Right");
    Press(0, Left);
    Press(1, Right);
    Lift(0);
    Lift(1);
    EXPECT_EQ(heard, (Heard{"Left press", "Left drag", "Right press", "Right drag", "Right release", "Right tap"}));
}

TEST_F(MultiTouchTest, TheInterfaceShieldsTheScene) {
    Find("Wall").SetActive(true);
    ListenTo("Wall");
    Tap("Button");
    EXPECT_EQ(TakeHeard(), Heard{});
    // Shows that Wall does hear touches, so the silence before was due to Button.
    TapAt(Sky);
    EXPECT_THAT(heard, testing::Contains("Wall tap"));
}

// The service still reports its own tap, but no tap on a target.
TEST_F(MultiTouchTest, AnObjectDestroyedUnderTheFingerIsForgotten) {
    Listen(touch->TargetTapped(), "target");
    Listen(touch->Tapped(), "tap");
    Press(0, Left);
    Destroy(Find("Left"));
    Step();
    Lift(0);
    EXPECT_EQ(heard, Heard{"tap"});
}

TEST_F(MultiTouchTest, FingersLostToFocusOrTheSwitchEndSilently) {
    ListenToGestures();
    Press(0, Left);
    LoseFocus();
    Lift(0);
    EXPECT_EQ(TakeHeard(), Heard{"press"});

    Press(0, Left);
    touch->DisableInput();
    // Pressed while input is off, this finger stays unknown after input is back on. Finger 0,
    // pressed earlier, has been dropped as well, so neither lift is reported.
    Press(1, Right);
    touch->EnableInput();
    Move(0, Sky);
    Lift(0);
    Lift(1);
    EXPECT_EQ(TakeHeard(), Heard{"press"});

    TapAt(Left);
    EXPECT_EQ(TakeHeard(), (Heard{"press", "release", "tap"}));
}

}  // namespace
