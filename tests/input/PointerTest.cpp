/*
 * Drags a block with simulated fingers to check its pointer events, its limits and how it snaps
 * onto a peg, then checks which finger scrolls a list. The block's handler turns touches into
 * clicks or drags, and its connectivity agent brings the block's hole onto a peg that is near and
 * free. The peg keeps the attached item and raises events of its own. A pull leaves its finger
 * down, so a test ends the gesture with a lift or an interruption.
 */
#include "engine/ui/RectTransform.h"
#include "input/pointer/ConnectivityAgent.h"
#include "input/pointer/InputHandler.h"
#include "input/pointer/MultiEventMultiTouchScrollRect.h"
#include "support/FingerTest.h"

namespace {

// Peg repeats the position in the scene text below. Away is over 12 units from it, well out of
// snapping range.
constexpr Vec3 Peg{6, 2, 0}, Away{-6, 4, 0};

class InputHandlerTest : public FingerTest {
protected:
    // The hole sits 0.5 below the block's centre, so snapping puts the hole, not the block, at the
    // peg's place.
    InputHandlerTest() {
        Stage(R"(
- name: Block
  components:
    BoxCollider: {size: [2, 2, 2]}
    InputHandler: {canDragTransform: true, minDragHeight: -1, connectivityAgent: .}
    ConnectivityAgent: {snapHoleTransform: Hole, potentionalSnapPegs: [Peg]}
  children:
    - {name: Hole, position: [0, -0.5, 0]}
- {name: Peg, position: [6, 2, 0], components: {SnapPeg: {}}}
)");
        handler = Find<InputHandler>("Block");
        peg = Find<SnapPeg>("Peg");
    }

    void ListenToHandler() {
        Listen(handler->OnPointerDownEvent(), "down");
        Listen(handler->OnPointerUpEvent(), "up");
        Listen(handler->OnPointerClickEvent(), "click");
        Listen(handler->OnDragBeginEvent(), "begin");
        Listen(handler->OnDragEndEvent(), "end");
    }

    void ListenToPeg() {
        Listen(peg->OnItemAttach, "attach");
        Listen(peg->OnAttachedItemDragEnd, "let go");
        Listen(peg->OnItemRemove, "remove");
    }

    Ref<InputHandler> handler;
    Ref<SnapPeg> peg;
};

// A second finger on the block adds no events, and two seconds of rest still end in a click. A
// drag ends with "end" in place of "click".
TEST_F(InputHandlerTest, OneFingerClicksOrDrags) {
    ListenToHandler();
    Press(0, {});
    Press(1, {});
    StepSeconds(2);
    Lift(1);
    Lift(0);
    EXPECT_EQ(TakeHeard(), (Heard{"down", "up", "click"}));

    Pull(0, {}, {-4, -6, 0});
    // The finger goes down to y = -6, but minDragHeight holds the block at -1.
    EXPECT_THAT(PlaceOf("Block"), IsNear(Vec3(-4, -1, 0)));
    Lift(0);
    EXPECT_EQ(TakeHeard(), (Heard{"down", "begin", "up", "end"}));
}

TEST_F(InputHandlerTest, ADragSurvivesNeitherFocusLossNorSwitchingOffNorDestruction) {
    ListenToHandler();
    Pull(0, {}, Away);
    LoseFocus();
    // Losing focus ends the drag without an "up".
    EXPECT_EQ(TakeHeard(), (Heard{"down", "begin", "end"}));

    // Starts at Away because the interrupted drag left the block there.
    Pull(0, Away, {});
    handler->GetObject().SetActive(false);
    handler->GetObject().SetActive(true);
    Move(0, Away);
    Lift(0);
    EXPECT_THAT(PlaceOf("Block"), IsNear(Vec3()));

    Pull(0, {}, Peg);
    // Without a proven attachment, the last check would pass on a peg that never held anything.
    ASSERT_TRUE(peg->AttachedItem);
    Destroy(handler->GetObject());
    Move(0, Away);
    Lift(0);
    EXPECT_FALSE(peg->AttachedItem);
}

TEST_F(InputHandlerTest, AnItemClicksIntoAPegAndComesOffAgain) {
    ListenToPeg();
    // Stops one unit beside the peg, so the hole can only reach it by snapping.
    Pull(0, {}, Peg + Vec3(1, 0, 0));
    StepSeconds(1);
    EXPECT_THAT(PlaceOf("Hole"), IsNear(Peg));
    Lift(0);
    EXPECT_EQ(TakeHeard(), (Heard{"attach", "let go"}));

    // Takes hold where the block now is, since its centre does not coincide with the peg.
    Pull(0, PlaceOf("Block"), Away);
    EXPECT_EQ(TakeHeard(), Heard{"remove"});
    EXPECT_FALSE(handler->GetTransform().Parent());
}

TEST_F(InputHandlerTest, AReleaseNearAPegEndsOnItUnlessItIsTaken) {
    ListenToPeg();
    // Any object will do to mark the peg as taken. The block then follows the finger past it and
    // is not attached.
    peg->AttachedItem = Find("Camera");
    Pull(0, {}, Peg);
    Move(0, Away);
    EXPECT_THAT(PlaceOf("Block"), IsNear(Away));

    peg->AttachedItem = nullptr;
    Move(0, Peg);
    // Lifts at once, without the second of waiting used above. The hole must still end on the peg,
    // and "let go" is not heard.
    Lift(0);
    EXPECT_EQ(heard, Heard{"attach"});
    EXPECT_THAT(PlaceOf("Hole"), IsNear(Peg));
}

using ScrollRectTest = FingerTest;

TEST_F(ScrollRectTest, OnlyTheFirstOfTwoFingersScrolls) {
    Stage(R"(
- from: ui/canvas
  children:
    - name: List
      components:
        RectTransform: {size: [600, 600]}
        TouchArea: {}
        MultiEventMultiTouchScrollRect: {content: Rows, vertical: true}
      children:
        - {name: Rows, components: {RectTransform: {size: [600, 3000]}}}
)");
    const auto list = Find<MultiEventMultiTouchScrollRect>("List");
    Listen(list->OnStartDrag, "start");
    Listen(list->OnStopDrag, "stop");
    // Looks the content up anew at each call, so it gives the current height on the screen.
    const auto height = [] { return Find<RectTransform>("Rows")->ScreenRect().Center().y; };
    Pull(0, {}, {0, 1, 0});
    const float before = height();
    // Starts while finger 0 is still dragging. Its moves and its lift must neither shift the
    // content nor raise another start or stop.
    Pull(1, {2, 0, 0}, {2, -2, 0});
    Move(1, {2, -4, 0});
    Lift(1);
    EXPECT_EQ(height(), before);
    EXPECT_EQ(TakeHeard(), Heard{"start"});

    Move(0, {0, 4, 0});
    EXPECT_GT(height(), before + 50);
    Lift(0);
    EXPECT_EQ(TakeHeard(), Heard{"stop"});
}

}  // namespace
