/*
 * Lays out small scenes and compares the resulting screen rectangles with sums done by hand. Boxes
 * are left, bottom, width and height, counted from the bottom left corner of the screen. After a
 * change a test mostly steps a frame, since rows, grids and fitters are brought up to date there.
 * Later cases use the game's own templates to check that layout settles and that the controls fit
 * several screens.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace {

using testing::ElementsAre;
using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    Show(R"(
- {name: Middle, components: {RectTransform: {size: [200, 100]}}}
- {name: Corner, components: {RectTransform: {size: 100, anchor: TopRight, pivot: 1, position: [-10, -20]}}}
- name: Safe
  components: {SafeAreaFitter: {}}
  children: [{name: Inside, components: {RectTransform: {margins: [10, 20, 30, 40]}}}])");
    EXPECT_THAT(BoxOf("Middle"), ElementsAre(540, 310, 200, 100));
    // The pivot is the top right corner, at 1270 and 700, so the box starts 100 units left of it
    // and 100 below.
    EXPECT_THAT(BoxOf("Corner"), ElementsAre(1170, 600, 100, 100));
    EXPECT_THAT(BoxOf("Inside"), ElementsAre(10, 20, 1240, 660));

    Screen::Get().SetMetrics({.size = {3200, 1440}, .insets = {.left = 100}});
    Step();
    // The screen is 2.5 times as wide and twice as high as the canvas's 1280 by 720; the smaller
    // factor, 2, scales the sizes.
    EXPECT_THAT(BoxOf("Middle"), ElementsAre(1400, 620, 400, 200));
    EXPECT_THAT(BoxOf("Corner"), ElementsAre(2980, 1200, 200, 200));
    // The left inset counts in pixels and the margins are doubled: 100 + 20 = 120, and 3100 - 20 -
    // 60 = 3020. Corner has no fitter and ignores the inset.
    EXPECT_THAT(BoxOf("Inside"), ElementsAre(120, 40, 3020, 1320));
}

TEST_F(LayoutTest, MovingOrReparentingTheTransformChangesTheAnchoredPosition) {
    Show(R"(
- {name: Page, components: {RectTransform: {size: 200, position: [100, 0]}}}
- {name: Sticker, components: {RectTransform: {anchor: BottomLeft, size: 10}}})");
    RectTransform& sticker = RectOf("Sticker");
    sticker.GetTransform().SetPosition({700, 300, 0});
    EXPECT_EQ(sticker.AnchoredPosition(), Vec2(700, 300));

    sticker.GetTransform().SetParent(Find("Page").GetTransform());
    // The sticker stays where it is on screen. The page's lower left corner is at 640 and 260,
    // which leaves 60 and 40.
    EXPECT_EQ(sticker.AnchoredPosition(), Vec2(60, 40));
    Step();
    EXPECT_EQ(MiddleOf("Sticker"), Vec2(700, 300));

    RectOf("Page").SetSizeDelta({400, 200});
    // The page grows about its middle, so its left edge moves from 640 to 540 and takes the
    // sticker along, without a step in between.
    EXPECT_EQ(MiddleOf("Sticker"), Vec2(600, 300));

    // Keeping the local pose does the opposite of the move above: the offset of 60 and 40 stays
    // and the place on screen changes.
    sticker.GetTransform().SetParent(Find("Canvas").GetTransform(), Keep::LocalPose);
    Step();
    EXPECT_EQ(MiddleOf("Sticker"), Vec2(60, 40));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps) {
    Show(R"(
- name: Row
  components: {RectTransform: {}, RowLayout: {padding: 10, spacing: 20, alignment: BottomLeft}}
  children:
    - {name: A, components: {RectTransform: {size: [100, 50]}}}
    - {name: B, components: {LayoutItem: {flex: 1, height: 30}}}
    - {name: Loose, components: {RectTransform: {size: 10}, LayoutItem: {ignored: true}}}
    - {name: C, components: {RectTransform: {size: [200, 50]}}})");
    // B starts after 10 + 100 + 20. Its width is what remains of 1280 after 20 of padding, 300 for
    // A and C and two gaps of 20. Loose takes neither room nor a gap.
    EXPECT_THAT(BoxOf("B"), ElementsAre(130, 10, 920, 30));
    EXPECT_THAT(BoxOf("Loose"), ElementsAre(635, 355, 10, 10));

    Find("B").SetActive(false);
    Step();
    EXPECT_THAT(BoxOf("C"), ElementsAre(130, 10, 200, 50));
    Destroy(Find("A"));
    Step(2);
    EXPECT_THAT(BoxOf("C"), ElementsAre(10, 10, 200, 50));
}

TEST_F(LayoutTest, AGridWrapsFromTheTopAndGrowsDownwards) {
    Show(R"(
- name: Grid
  components:
    RectTransform: {anchor: TopLeft, pivot: [0, 1], size: [320, 0]}
    GridLayout: {cellSize: 100, spacing: 10, alignment: TopLeft}
    SizeFitter: {fitsHeight: true}
  children: [{name: A, components: &c {Image: {}}}, {name: B, components: *c}, {name: C, components: *c},
             {name: D, components: *c}])");
    // Three cells and two gaps fill the 320 units exactly, so a fourth cell has to wrap.
    EXPECT_THAT(BoxOf("C"), ElementsAre(220, 620, 100, 100));
    EXPECT_THAT(BoxOf("D"), ElementsAre(0, 510, 100, 100));

    Find<GridLayout>("Grid")->SetCellSize({400, 100});
    Step();
    // A cell wider than the grid still gets a row to itself: 4 * 100 + 3 * 10 = 430, growing down
    // from the top at 720.
    EXPECT_THAT(BoxOf("Grid"), ElementsAre(0, 290, 320, 430));
}

TEST_F(LayoutTest, ADialogGrowsWithItsMessageAndThenCostsNothing) {
    Show("[]");
    Add("ui/dialog");
    Add("ui/text-button", "Buttons");
    const float shortHeight = RectOf("Panel").Size().y;

    Find<Label>("Message")->SetText("This journey has to be downloaded first. May we use mobile data for that?");
    Step();
    EXPECT_EQ(Find<Label>("Message")->Block().lines.size(), 3u);
    // Two more lines than before, each 34 * 1.4 = 47.6 units high.
    EXPECT_NEAR(RectOf("Panel").Size().y - shortHeight, 2 * 34 * 1.4f, 0.01f);
    EXPECT_LT(RectOf("Button").ScreenRect().Max().y, RectOf("Message").ScreenRect().y);

    // An unchanged version over several frames shows that layout no longer writes to the
    // transform, not even the same values.
    const auto version = Find("Message").GetTransform().Version();
    Step(3);
    EXPECT_TRUE(LayoutQueue::Get().IsEmpty());
    EXPECT_EQ(Find("Message").GetTransform().Version(), version);
}

TEST_F(LayoutTest, TheJourneyControlsSuitSmallHandsOnEveryScreen) {
    LoadScene("[{name: Top}]");
    Add("ui/journey-canvas", "Top");
    const std::array names{"GoButton", "StopButton", "HornButton", "TurnButton", "HomeButton"};
    for (const IntVec2& size : {IntVec2(2048, 1536), IntVec2(1280, 720), IntVec2(2400, 1080)}) {
        Screen::Get().SetMetrics({.size = size, .insets = {.left = 90, .bottom = 20}});
        Step();
        const Rect safe = Screen::SafeArea();
        for (const char* name : names) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
            const Rect area = RectOf(name).ScreenRect();
            EXPECT_GE(std::min(area.width, area.height), 0.14f * Screen::Size().y);
            EXPECT_TRUE(safe.Contains(area.Min()) && safe.Contains(area.Max()));
            EXPECT_GE(area.y - safe.y, 0.04f * Screen::Size().y);
            for (const char* other : names) {
                // Both names come from the same array, so comparing the pointers is enough. The
                // inset of one pixel lets neighbours touch without counting as overlapping.
                EXPECT_TRUE(other == name || !Inset(area, Padding(1)).Overlaps(RectOf(other).ScreenRect())) << other;
            }
        }
    }
}

}  // namespace
