/*
 * Stages small canvases with one or two widgets and checks how they react to touches, time, stored
 * flags and the shape of the screen. Show builds the scene around the given children and plays a
 * frame, after which the tests look objects up by name. The safe-area fixture adds screen insets
 * before anything is staged.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Touchscreen.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "frontend/widgets/MenuButtons.h"
#include "support/GameTest.h"

namespace {

class WidgetsTest : public GameTest {
protected:
    WidgetsTest() { StartGame("Splash"); }

    // The text lands directly behind "children: ", so it must be either a bracketed list or a line
    // break followed by an indented block. The frame played at the end lets the new components
    // start before a test looks at them.
    void Show(const std::string& children) {
        LoadScene("- {name: Events, components: {EventSystem: {}}}\n- name: Canvas\n  from: ui/canvas\n  children: " +
                  children);
        Step();
    }

    static Image& ImageOf(const std::string& path) { return *Find<Image>(path); }
    static std::string PictureOf(const std::string& path) { return ImageOf(path).GetSprite()->AssetName(); }
};

TEST_F(WidgetsTest, AHoldThatFallsShortSaysSoAndOneThatLastsSaysItOnceWithoutWaitingForTheFinger) {
    Show(
        R"([{name: Hold, components: {RectTransform: {size: [300, 300]}, Image: {}, LongClickButton: {fillImage: .}}}])");
    const Ref<LongClickButton> button = Find<LongClickButton>("Hold");
    int finished = 0, incomplete = 0;
    button->OnClickFinished.AddListener(Unowned([&] { ++finished; }));
    button->OnClickIncomplete.AddListener(Unowned([&] { ++incomplete; }));
    // The canvas centres the button, so the middle of the screen lies within its 300 x 300 area.
    const Vec2 middle = Screen::Size() / 2.0f;

    Touchscreen::Get().Press(0, middle);
    StepSeconds(0.5f);
    // Half the fill after 0.5 s means that a full hold takes 1 s.
    EXPECT_NEAR(ImageOf("Hold").FillAmount(), 0.5f, 0.05f);
    Touchscreen::Get().Lift(0);
    StepSeconds(0.1f);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(ImageOf("Hold").FillAmount(), 0);

    Touchscreen::Get().Press(0, middle);
    // The hold is complete after 1 s, with the finger still down. The fill must be back at 0 by
    // then, without waiting for the release.
    StepSeconds(1.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ImageOf("Hold").FillAmount(), 0);
    Touchscreen::Get().Lift(0);
    StepSeconds(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(incomplete, 1);  // Its release is silent.
}

TEST_F(WidgetsTest, ASlideshowTakesEachPictureInTurnOnEachImageInTurn) {
    Show(R"(
    - {name: A, components: {Image: {}}}
    - {name: B, components: {Image: {}}}
    - name: Show
      components:
        CyclingImages:
          sprites: [thumbnails/Journey-Meadow, thumbnails/Journey-Riverside, thumbnails/Journey-Snowfields]
          images: [A, B])");
    // Also checks that the other image is fully transparent, so it may only be called once a
    // cross-fade has ended.
    const auto expectShown = [](const std::string& image, const std::string& picture) {
        EXPECT_EQ(PictureOf(image), picture);
        EXPECT_FLOAT_EQ(ImageOf(image).Alpha(), 1);
        EXPECT_FLOAT_EQ(ImageOf(image == "A" ? "B" : "A").Alpha(), 0);
    };
    // Later checks follow at steps of 4 s, so this offset keeps them all 0.7 s into a turn, clear
    // of the fade.
    StepSeconds(0.7f);
    expectShown("A", "thumbnails/Journey-Meadow");
    StepSeconds(4);
    expectShown("B", "thumbnails/Journey-Riverside");
    StepSeconds(4);
    expectShown("A", "thumbnails/Journey-Snowfields");
    StepSeconds(4);
    // Turn n, counted from 0, shows picture n mod 3 on image n mod 2. Turn 3 therefore brings the
    // first picture back, but on B this time.
    expectShown("B", "thumbnails/Journey-Meadow");
}

TEST_F(WidgetsTest, TheFarmButtonPulsesUntilTheFarmHasBeenSeen) {
    const std::string button = R"([{name: Farm, components: {Image: {}, BounceButton: {image: .}}}])";
    Show(button);
    EXPECT_TRUE(Tweens::IsTweening(Find("Farm").GetTransform()));
    Preferences::SetInt("hasSeenBrindlefold", 1);
    // Staged anew so that the button starts with the flag already stored.
    Show(button);
    EXPECT_FALSE(Tweens::IsTweening(Find("Farm").GetTransform()));
}

TEST_F(WidgetsTest, AButtonJigglesWhenItHasNoRequirementsOrOneIsMet) {
    // An empty list of requirements counts as met. Wintry's only requirement does not hold in this
    // test, so its animator is left alone.
    Show(R"(
    - {name: Free, components: {Animator: {}, JigglingButton: {buttonAnimator: .}}}
    - {name: Wintry, components: {Animator: {}, JigglingButton: {buttonAnimator: ., requirements: [seasons/christmas]}}})");
    EXPECT_TRUE(Find<Animator>("Free")->GetBool("Jiggle"));
    EXPECT_FALSE(Find<Animator>("Wintry")->GetBool("Jiggle"));
}

class SafeAreaTest : public WidgetsTest {
protected:
    SafeAreaTest() {
        // As fractions of the screen the insets are 100 / 2000 = 0.05 at the left and right and 50
        // / 1000 = 0.05 at the top.
        Screen::Get().SetMetrics({.size = {2000, 1000}, .insets = {.left = 100, .right = 100, .top = 50}});
    }
};

TEST_F(SafeAreaTest, OnlyTheChosenAxisFollowsTheSafeArea) {
    Show(R"(
    - {name: Across, components: {RectTransform: {}, SafeAreaBoundsSetter: {dimension: Horizontal}}}
    - {name: Both, components: {RectTransform: {}, SafeAreaBoundsSetter: {}}})");
    const RectTransform& across = *Find<RectTransform>("Across");
    EXPECT_FLOAT_EQ(across.AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(across.AnchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(across.AnchorMin().y, 0);
    // The top inset would make this 0.95; the horizontal setter leaves the vertical anchors at
    // their full range. Without a chosen dimension, as for Both, the top is followed too.
    EXPECT_FLOAT_EQ(across.AnchorMax().y, 1);
    EXPECT_FLOAT_EQ(Find<RectTransform>("Both")->AnchorMax().y, 0.95f);
}

}  // namespace
