/*
 * Works the debug window as a player would, by touching the screen and typing, and checks the
 * effect on the running journey. Widgets are found by the text of their labels, so a test names
 * what is visible and taps the centre of its rectangle. Input is read as frames run, which is why
 * the helpers step between pressing and lifting.
 */
#include "devtools/members/DebugTimeScaleUtility.h"
#include "devtools/service/RecordingDebugService.h"
#include "devtools/widgets/MemberWidgets.h"
#include "devtools/window/ConsoleUI.h"
#include "devtools/window/DebugOverlay.h"
#include "engine/base/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputBox.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"
#include "support/JourneyTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using namespace Pellimore::DebugWindow;
using namespace Pellimore::DebugWindow::UI;

/// The window opened over a journey, and worked with fingers and keys.
class DebugWindowTest : public JourneyTest {
protected:
    // The journey runs and the recording service is in place before the overlay is created over
    // them; the last step gives the overlay a frame.
    DebugWindowTest() {
        LoadJourney();
        StartJourney();
        DebugServiceContainer::Create(std::make_shared<RecordingDebugService>(200));
        overlay = DebugOverlay::Create(100);
        Step();
    }

    // The press and the lift fall in different frames, as both within one frame could go unseen.
    // Two more frames let the window respond before the test looks.
    void TapOn(const SceneObject& object) {
        Touchscreen::Get().Press(0, object.GetComponent<RectTransform>()->ScreenRect().Center());
        Step();
        Touchscreen::Get().Lift(0);
        Step(2);
    }

    /// The widget whose label reads `text`.
    template <class Widget>
    static SceneObject& WidgetNamed(const std::string& text) {
        // The same text may stand on several labels, so a match that is not inside the wanted kind
        // of widget is passed over and the search goes on.
        for (const auto& label : Scene::FindComponents<Label>()) {
            if (label->GetText() != text) continue;
            if (const auto widget = label->GetObject().GetComponentInParent<Widget>()) return widget->GetObject();
        }
        throw std::runtime_error("No widget reads " + text);
    }

    void OpenTab(const std::string& title) { TapOn(WidgetNamed<TabButton>(title)); }

    // End moves the caret behind the old text and eight backspaces then clear it, so the old text
    // may have at most eight characters. Return commits the new one.
    void Type(const std::string& text) {
        Keyboard::Get().Press(Key::End);
        Step();
        for (int i = 0; i < 8; ++i) {
            Keyboard::Get().Press(Key::Backspace);
            Step();
        }
        Keyboard::Get().Type(text);
        Step();
        Keyboard::Get().Press(Key::Return);
        Step(2);
    }

    Ref<DebugOverlay> overlay;
};

TEST_F(DebugWindowTest, FingersEditFieldsMoveSlidersCallMethodsAndReadTheLog) {
    TapOn(Find("DebugWindowView/Corner/Open"));
    EXPECT_EQ(overlay->TabCount(), 4u);
    OpenTab("Static Items");

    TapOn(WidgetNamed<DebugWindowField>("Time Scale").GetComponentInChildren<InputBox>()->GetObject());
    Type("0.5");
    EXPECT_EQ(Time::Scale(), 0.5f);

    SceneObject& slider = WidgetNamed<DebugWindowField>("Slow Mo Speed").GetComponentInChildren<Slider>()->GetObject();
    const Rect track = slider.GetComponent<RectTransform>()->ScreenRect();
    // Pressing three quarters along the track has to give a speed between 0.5 and 1. The bounds
    // are loose, so the exact layout of the slider does not matter.
    Touchscreen::Get().Press(0, {track.x + track.width * 0.75f, track.Center().y});
    Step();
    Touchscreen::Get().Lift(0);
    Step(2);
    EXPECT_GT(DebugTimeScaleUtility::SlowMoSpeed(), 0.5f);
    EXPECT_LT(DebugTimeScaleUtility::SlowMoSpeed(), 1);
    TapOn(WidgetNamed<DebugWindowMethod>("Play (default speed)").GetComponentInChildren<Button>()->GetObject());
    EXPECT_EQ(Time::Scale(), 1);

    OpenTab("Scene Items");
    const float before = EngineX();
    TapOn(WidgetNamed<DebugWindowMethod>("Jump To Next Rail Segment").GetComponentInChildren<Button>()->GetObject());
    EXPECT_GT(EngineX(), before + 20) << "at the end of the first segment";

    // Logged before the tab opens, so the console has to show lines from its history.
    Log::Info("A line for the console");
    OpenTab("Console");
    Step(2);
    TapOn(WidgetNamed<LogMessageUI>("A line for the console"));
    EXPECT_THAT(Scene::FindComponent<ConsoleUI>()->DetailedLogMessage(), HasSubstr("Log: A line for the console\n\n"));
}

TEST_F(DebugWindowTest, TheBadgeCountsErrorsUntilTheWindowHides) {
    for (int i = 0; i < 98; ++i) Log::Error("Fault {}", i);
    EXPECT_EQ(Find<Label>("DebugWindowView/Corner/Open/Badge/Count")->GetText(), "98");
    // The 98 errors are shown as a plain number; with the 99th the badge changes to "+99".
    Log::Error("One more");
    EXPECT_EQ(Find<Label>("DebugWindowView/Corner/Open/Badge/Count")->GetText(), "+99");
    overlay->Hide();
    EXPECT_EQ(overlay->NotificationCount(), 0);
    EXPECT_FALSE(Find("DebugWindowView/Corner/Open/Badge").IsActiveSelf());
    // Takes the 99 deliberate errors out of the log.
    log.TakeFailures();
}

TEST_F(DebugWindowTest, TheWindowedFormReopensTheOpenTab) {
    overlay->Show();
    Step();
    OpenTab("Static Items");
    // The tab opened in the full form has to appear in the compact one without another tap.
    overlay->SetIsWindowed(true);
    EXPECT_TRUE(Find("DebugWindowView/Compact").IsActiveSelf());
    EXPECT_FALSE(Find("DebugWindowView/Full").IsActiveSelf());
    EXPECT_EQ(Find("DebugWindowView/Compact/View").GetTransform().ChildCount(), 1);
    // WidgetNamed throws when it finds nothing, so not throwing means that the field is there.
    EXPECT_NO_THROW(WidgetNamed<DebugWindowField>("Time Scale"));
}

}  // namespace
