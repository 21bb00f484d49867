/*
 * Sends touches and key presses through the engine to controls on a canvas and checks their
 * values, events and positions. The fixture first shows a scene with one group; a test then adds
 * control templates to it or shows a scene of its own. Events are gathered in counters or lists,
 * so a missing or extra notification shows up as well. Screen points equal canvas units here, with
 * the origin at the bottom left.
 */
#include "engine/input/PointerRaycasters.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputBox.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    ControlsTest() { Show("[{name: Group, components: {CanvasGroup: {}}}]"); }

    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        // The order of the hits is kept, with the frontmost object first.
        for (const PointerHit& hit : PointerRaycasters::Get().RaycastAll(point)) names.push_back(hit.object->Name());
        return names;
    }

    void CountClicks() {
        // The listener sits on the button present at the time of the call. After Show has replaced
        // the scene this has to be called again, while the count carries on.
        Find<Button>("Button")->onClick.AddListener(Unowned([this] { ++clicks; }));
    }

    /// Ten buttons, 1272 units in all, in a view of 600.
    ScrollView& AddStrip() {
        Add("ui/scroll-view");
        for (int i = 0; i < 10; ++i) Add("ui/round-button", "Content");
        return *Find<ScrollView>("ScrollView");
    }

    static constexpr Vec2 Middle{640, 360};
    int clicks = 0;
};

TEST_F(ControlsTest, TouchesRespectOrderMasksTurnsAndGroupsOnBothKindsOfCanvas) {
    for (const char* canvas : {"{}", "{camera: Eye}"}) {
        SCOPED_TRACE(canvas);
        Show(R"(
- {name: Raised, components: {RectTransform: {size: 20}, Canvas: {sortingOrder: 1}, Image: {}}}
- {name: Turned, rotation: [0, 0, 90], components: {RectTransform: {size: [400, 20]}, Image: {}}}
- {name: Mask, components: {RectTransform: {size: 100}, RectMask: {}}, children: [
    {name: Masked, components: {RectTransform: {size: 600}, Image: {}}}]}
- {name: Ghost, components: {CanvasGroup: {takesTouches: false}, Image: {}}, children: [
    {name: Shield, components: {RectTransform: {size: 40}, CanvasGroup: {ignoreParentGroups: true}, Image: {}}}]}
- {name: Flat, scale: 0, components: {Image: {}}})",
             canvas);
        // Raised comes first through its sorting order, the others by reverse order in the scene.
        // Ghost fills the screen but lets touches through, Shield ignores that group and still
        // takes them, and Flat has no area to hit.
        EXPECT_THAT(NamesAt(Middle), ElementsAre("Raised", "Shield", "Masked", "Turned"));
        // Turned stands upright and reaches 200 units up. Masked would reach 300, but its mask
        // ends at 50.
        EXPECT_THAT(NamesAt(Middle + Vec2(0, 190)), ElementsAre("Turned"));
        // Turned would cover this point if its rotation were ignored.
        EXPECT_THAT(NamesAt(Middle + Vec2(190, 0)), ElementsAre());
        EXPECT_THAT(BoxOf("Ghost"), ElementsAre(0, 0, 1280, 720));
    }
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenItAndItsGroupsAllow) {
    Add("ui/round-button", "Group");
    CountClicks();
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    Find<CanvasGroup>("Group")->SetInteractable(false);
    Tap(Middle);
    // The group is allowed again first, so that the next tap is refused by the button's own
    // setting alone.
    Find<CanvasGroup>("Group")->SetInteractable(true);
    Find<Button>("Button")->SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    // A group that ignores those above it answers for itself alone.
    Show(R"(
- {name: Off, components: {CanvasGroup: {interactable: false, takesTouches: false}}, children: [
    {name: Own, components: {CanvasGroup: {ignoreParentGroups: true}}}]})");
    Add("ui/round-button", "Own");
    // The new scene has a new button, which needs its own listener; the count is still 1 from
    // before.
    CountClicks();
    Tap(Middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonStaysSquashedUntilTheLastFingerLifts) {
    Add("ui/round-button");
    Press(Middle, 0);
    Press(Middle, 1);
    // The second finger still holds the button. The second that follows gives a wrongly started
    // release time to finish and be noticed.
    Lift(0);
    StepSeconds(1);
    EXPECT_LT(Find("Face").GetTransform().LocalScale().y, 0.9f);
    Lift(1);
    StepSeconds(1);
    EXPECT_EQ(Find("Face").GetTransform().LocalScale(), Vec3(1));
}

TEST_F(ControlsTest, AToggleTellsOnlyOfChanges) {
    Add("ui/toggle");
    Toggle& toggle = *Find<Toggle>("Toggle");
    std::vector<bool> told;
    toggle.onValueChanged.AddListener(Unowned([&](bool isOn) { told.push_back(isOn); }));
    EXPECT_FALSE(Find<Graphic>("Tick")->IsEnabled());
    Tap(Middle);
    EXPECT_TRUE(Find<Graphic>("Tick")->IsEnabled());
    // The toggle is on already, so this tells nobody. The silent change to off also goes untold,
    // and the next tap turns it on again: two calls, both true.
    toggle.SetOn(true);
    toggle.SetOnWithoutNotify(false);
    Tap(Middle);
    EXPECT_THAT(told, ElementsAre(true, true));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
    Add("ui/slider");
    Slider& slider = *Find<Slider>("Slider");
    slider.SetRange(10, 20);
    slider.SetWholeNumbers(true);
    Press(Middle + Vec2(5, 0));
    // Five units right of the middle is slightly more than 15, which rounds to 15. The knob then
    // sits at the rounded value and not under the finger.
    EXPECT_EQ(slider.GetValue(), 15);
    EXPECT_NEAR(MiddleOf("Knob").x, Middle.x, 0.01f);
    // The finger ends far to the right and well below the slider; the drag must go on and the
    // value stop at 20.
    Slide(Middle, {1200, 100}, 3);
    EXPECT_EQ(slider.GetValue(), 20);
}

TEST_F(ControlsTest, AnInputBoxFiltersTypingAndFinishesOnReturnOrATouchElsewhere) {
    Add("ui/input-box");
    InputBox& box = *Find<InputBox>("InputBox");
    std::vector<std::string> finished;
    box.onEndEdit.AddListener(Unowned([&](std::string text) { finished.push_back(text); }));
    box.SetContentKind(ContentKind::Decimal);

    Tap(Middle);
    // The letter, the second point and the minus in mid-number are refused, which leaves 1.259.
    Keyboard::Get().Type("1x.2.-59");
    // The first Backspace makes it 1.25; the one after Home has nothing before the cursor to
    // delete. Of the two minus signs typed there, one is kept.
    for (const Key key : {Key::Backspace, Key::Home, Key::Backspace}) Keyboard::Get().Press(key);
    Keyboard::Get().Type("--");
    Keyboard::Get().Press(Key::Return);
    Step(5);
    EXPECT_FALSE(Keyboard::IsEnteringText());

    box.SetText("7");
    Tap(Middle);
    Tap({10, 10});
    EXPECT_THAT(finished, ElementsAre("-1.25", "7"));

    box.SetReadOnly(true);
    Tap(Middle);
    EXPECT_FALSE(box.IsEditing());
}

TEST_F(ControlsTest, AFlickedStripCoastsAndClicksNothing) {
    const ScrollView& strip = AddStrip();
    CountClicks();
    const Vec2 start = MiddleOf("Button");
    Press(start);
    Slide(start, start - Vec2(100, 0), 10);
    Lift();
    // Taken right after the lift, so that what follows is coasting and not dragging.
    const float released = strip.NormalizedPosition().x;
    EXPECT_TRUE(StepUntil([&] { return strip.Velocity() == Vec2(); }));
    // The content can travel 1272 - 600 = 672 units, so 0.2 is about 134 of them.
    EXPECT_GT(strip.NormalizedPosition().x, released + 0.2f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(MiddleOf("Button").y, start.y);
}

TEST_F(ControlsTest, AStripResistsBeyondItsEndAndSpringsBack) {
    ScrollView& strip = AddStrip();
    strip.SetNormalizedPosition(Horizontal, 1);
    // The view spans 340 to 940, so at the far end the right edge of the content lies on 940.
    EXPECT_EQ(BoxOf("Content")[0], 940 - 1272);

    Press(Middle);
    Slide(Middle, Middle - Vec2(400, 0), 20);
    // The finger pulls 400 units past the end, but the content may follow by less than half of
    // that.
    EXPECT_THAT(940 - RectOf("Content").ScreenRect().Max().x, testing::AllOf(testing::Gt(80), testing::Lt(200)));
    Lift();
    StepSeconds(2);
    EXPECT_EQ(strip.NormalizedPosition(), Vec2(1, 0));
}

}  // namespace
