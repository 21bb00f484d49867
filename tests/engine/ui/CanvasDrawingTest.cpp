/*
 * Draws canvases into a small offscreen window and judges the captured picture, either by the red
 * of single pixels or by the share of bright ones. White images on a black background make both
 * readings simple. The canvas keeps its 1280 by 720 units on a screen of 320 by 180, so four units
 * make one pixel.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/DissolveEffect.h"
#include "engine/ui/graphics/Label.h"
#include "services/content/SmokeTransition.h"

namespace {

class CanvasDrawingTest : public UiTest {
protected:
    // The window member already exists when this body runs, so the metrics are set after it has
    // been created.
    CanvasDrawingTest() { Screen::Get().SetMetrics({.size = Size}); }
    // Members are destroyed before the base class, so without this reset the window would go while
    // the runtime was still alive.
    ~CanvasDrawingTest() override { runtime.reset(); }

    /// At that many canvas units from the middle.
    static int RedAt(int x, int y) { return Graphics::Get().Capture().At(Size.x / 2 + x / 4, Size.y / 2 + y / 4).r; }

    static float LitShare() {
        const Bitmap picture = Graphics::Get().Capture();
        const auto lit = std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 127; });
        return float(lit) / float(picture.Pixels().size());
    }

private:
    static constexpr IntVec2 Size{320, 180};
    Window window{{.size = Size, .mode = WindowMode::Offscreen}};
};

TEST_F(CanvasDrawingTest, GroupsFadeAndMasksCutOnBothKindsOfCanvas) {
    for (const char* canvas : {"{}", "{camera: Eye}"}) {
        Show(R"(
- name: Group
  components: {RectTransform: {size: 200, position: [100, 100]}, RectMask: {}, CanvasGroup: {}}
  children: [{name: Big, components: {RectTransform: {size: 900}, Image: {}}}])",
             canvas);
        Tweens::Fade(*Find<CanvasGroup>("Group"), 0.5f, 0.1f);
        StepSeconds(0.2f);
        // The group spans 0 to 200 units on both axes, so this point is inside the mask and shows
        // white at half alpha, about 128. The next two lie just outside, where the much larger
        // child would show without the mask.
        EXPECT_NEAR(RedAt(190, 10), 128, 2) << canvas;
        EXPECT_EQ(RedAt(210, 10), 0) << canvas;
        EXPECT_EQ(RedAt(190, -10), 0) << canvas;
    }
}

TEST_F(CanvasDrawingTest, ImagesFillFromTheLeftOrClockwise) {
    Show("[{name: Bar, components: {Image: {fillAmount: .25}}}]");
    EXPECT_NEAR(LitShare(), 0.25f, 0.01f);
    // The lit quarter runs from -640 to -320 units.
    EXPECT_EQ(RedAt(-400, 0), 255);

    Show("[{name: Clock, components: {Image: {fill: Clockwise, fillAmount: .75}}}]");
    EXPECT_NEAR(LitShare(), 0.75f, 0.01f);
    // The fill starts at the top and goes clockwise, so the quarter left open is the upper left
    // one.
    EXPECT_EQ(RedAt(-100, 100), 0);
}

TEST_F(CanvasDrawingTest, ADissolveMeltsAnImageAndStoppingRestoresIt) {
    Show("[{name: Sheet, components: {Image: {}, DissolveEffect: {duration: 1}}}]");
    Find<DissolveEffect>("Sheet")->Play();
    StepSeconds(0.5f);
    // The wide tolerance leaves the pattern of the dissolve free; about half has to be gone at
    // half time.
    EXPECT_NEAR(LitShare(), 0.5f, 0.25f);
    StepSeconds(0.45f);
    EXPECT_LT(LitShare(), 0.01f);
    // Stopping comes at 0.95 s of 1, while the effect is still running.
    Find<DissolveEffect>("Sheet")->Stop();
    Step();
    EXPECT_EQ(LitShare(), 1);
}

TEST_F(CanvasDrawingTest, SmokeClearsWhenASceneOpensAndCoversItAgainInASecond) {
    Show("[]");
    Register<SmokeTransition>();
    Add("ui/smoke-screen");
    Step();
    EXPECT_EQ(LitShare(), 1);
    StepSeconds(1.3f);
    EXPECT_EQ(LitShare(), 0);

    Find("Smoke").SetActive(true);
    Find<Animator>("SmokeScreen")->SetTrigger("SmokeIn");
    Step();
    EXPECT_LT(LitShare(), 0.05f);
    StepSeconds(1);
    EXPECT_EQ(LitShare(), 1);
}

TEST_F(CanvasDrawingTest, TextSurvivesAFullAtlas) {
    Show("[{name: Text, components: {Label: {text: ABCDEFGHKMNOPQRSUWXYZ, color: [1, 1, 1]}}}]");
    Label& label = *Find<Label>("Text");
    label.SetFontSize(400);
    const float before = LitShare();
    EXPECT_GT(before, 0.1f);

    // Each size takes about a fifth of the atlas.
    for (float size = 500; size < 600; size += 10) {
        label.SetFontSize(size);
        EXPECT_GT(LitShare(), 0.1f) << size;
    }
    label.SetFontSize(400);
    EXPECT_NEAR(LitShare(), before, 0.001f);
}

}  // namespace
