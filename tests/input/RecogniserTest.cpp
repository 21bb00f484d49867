/*
 * Puts a single pad under the finger and checks the sequence of reports that its recogniser sends
 * for taps, long presses, drags and swipes. Each staged pad gets a listener that appends the kind
 * of every report to one list, and a test takes that list to compare and empty it. The recogniser
 * is chosen by a piece of scene text, so the same gestures can run against different switches and
 * families.
 */
#include "engine/input/EventSystem.h"
#include "input/recognisers/TouchInputs.h"
#include "support/FingerTest.h"

namespace {

using enum TouchReport;
using Reports = std::vector<TouchReport>;

class RecogniserTest : public FingerTest {
protected:
    // The text is pasted into a YAML map of components, so it may name several, separated by
    // commas. The listener belongs to the new pad and has to be added at each staging.
    void StagePad(const std::string& recogniser) {
        Stage("- {name: Pad, components: {BoxCollider: {size: [4, 4, 1]}, " + recogniser + "}}");
        pad = Find<TouchRecogniser>("Pad");
        pad->OnTouch.AddListener(
            Unowned([this](Ref<PointerEvent>, float, TouchReport kind) { reports.push_back(kind); }));
    }

    Reports Take() { return std::exchange(reports, {}); }

    Ref<TouchRecogniser> pad;
    Reports reports;
};

TEST_F(RecogniserTest, SwitchesTimeAndTravelDecideTheGesture) {
    struct Case {
        std::string recogniser;
        float restSeconds;
        Vec3 to;  // A unit is about 31 pixels.
        Reports between;
    };
    const std::string plain = "CGVTouchInput: {}", swiping = "CGVTouchInput: {isSwipeable: true}",
                      tapping = "CGVTouchInput: {}, OnTapEditorEvent: {}";
    // Tap is qualified because the fixture's own Tap function would be found first.
    // OnTapEditorEvent leaves only taps. A swipe goes by the larger axis, so (-10, 2) is left, and
    // it needs length: 3 units, about 93 pixels, give nothing. After 0.4 seconds of rest a long
    // press has begun, and the move no longer counts as a swipe.
    const Case cases[] = {
        {plain, 0.1f, {}, {TouchReport::Tap}},
        {plain, 1, {}, {LongPressBegin, LongPressEnd}},
        {plain, 0, {3, 0, 0}, {DragBegin, DragUpdate, DragEnd}},
        {plain, 1, {3, 0, 0}, {LongPressBegin, LongPressEnd, DragBegin, DragUpdate, DragEnd}},
        {tapping, 0.1f, {}, {TouchReport::Tap}},
        {tapping, 1, {}, {}},
        {tapping, 0, {3, 0, 0}, {}},
        {swiping, 0, {-10, 2, 0}, {SwipeLeft}},
        {swiping, 0, {10, 2, 0}, {SwipeRight}},
        {swiping, 0, {2, 10, 0}, {SwipeUp}},
        {swiping, 0, {2, -10, 0}, {SwipeDown}},
        {swiping, 0, {3, 0, 0}, {}},
        {swiping, 0.4f, {10, 0, 0}, {LongPressBegin, LongPressEnd}},
    };
    for (const Case& c : cases) {
        StagePad(c.recogniser);
        Press(0, {});
        StepSeconds(c.restSeconds);
        Move(0, c.to);
        Lift(0);
        // The table holds only what comes between TouchBegin and TouchEnd, which frame each case.
        Reports expected = c.between;
        expected.insert(expected.begin(), TouchBegin);
        expected.push_back(TouchEnd);
        EXPECT_EQ(Take(), expected) << "case " << &c - cases;
    }
}

TEST_F(RecogniserTest, OnlyTheSecondFamilyReportsARestingDrag) {
    for (const auto& [family, updates] : {std::pair("CGVTouchInput: {}", 0), {"GondetTouchInput: {}", 5}}) {
        StagePad(family);
        Pull(0, {}, {3, 0, 0});
        // Drops the updates caused by the pull, so that only those of the resting finger are
        // counted.
        Take();
        Step(5);
        Lift(0);
        // Steps after the lift must add no updates: five resting steps give exactly five for the
        // second family.
        Step(3);
        EXPECT_EQ(std::ranges::count(reports, DragUpdate), updates) << family;
    }
}

TEST_F(RecogniserTest, ASecondFingerIsIgnored) {
    StagePad("CGVTouchInput: {}");
    Press(0, {});
    Pull(1, {1, 0, 0}, {5, 0, 0});
    Lift(1);
    EXPECT_EQ(Take(), Reports{TouchBegin});
    Lift(0);
}

TEST_F(RecogniserTest, AnInterruptedDragEndsOnceAndTheNextTouchWorks) {
    // The lambdas read pad when they are called, so the table may be built before the pad is
    // staged.
    const std::pair<std::function<void()>, Reports> interruptions[] = {
        {[&] { LoseFocus(); }, {DragEnd, TouchEnd}},
        {[&] { pad->SetInteractive(false); }, {DragEnd, TouchEnd}},
        {[&] { pad->GetObject().SetActive(false); }, {}},
    };
    StagePad("GondetTouchInput: {}");
    for (const auto& [interrupt, expected] : interruptions) {
        Pull(0, {}, {3, 0, 0});
        Take();
        interrupt();
        // The interruption has already ended the touch, so this lift must add no second end.
        // Switching the object off reports no end at all.
        Lift(0);
        EXPECT_EQ(Take(), expected);

        // Undoes whichever interruption was made, so that the tap below meets a working pad.
        pad->GetObject().SetActive(true);
        pad->SetInteractive(true);
        TapAt({});
        EXPECT_EQ(Take(), (Reports{TouchBegin, TouchReport::Tap, TouchEnd}));
    }
}

TEST_F(RecogniserTest, TheDragThresholdGrowsWithDensityAndNeverShrinks) {
    for (const auto& [dpi, pixels] : {std::pair(480.0f, 30), {120.0f, 10}, {0.0f, 10}}) {
        Screen::Get().SetMetrics({.dpi = dpi});
        Stage("");
        EXPECT_EQ(EventSystem::Current()->DragThreshold(), pixels) << dpi;
    }
}

}  // namespace
