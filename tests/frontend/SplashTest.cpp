/*
 * Plays the splash screens and the opening movie by stepping time, pressing keys and touching the
 * screen, then looks at what is visible. SplashScreen moves its pointer from one group to the next
 * and ends one past the last. The movie tests check the cropping sum on its own first, and then a
 * whole run from playback to the following scene. Timings are cumulative, so changing one step
 * shifts the checks after it.
 */
#include "engine/input/Keyboard.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "frontend/splash/AppleArcadeSplashVideoPlayer.h"
#include "frontend/splash/SplashScreen.h"
#include "support/GameTest.h"

namespace {

/// Three splashes that stay 4 s each, unless a key hurries them.
class SplashTest : public GameTest {
protected:
    SplashTest() {
        StartGame("Splash");
        LoadScene(R"(
- from: ui/canvas
  components: {SplashScreen: {splashGroups: [A, B, C]}}
  children: [{name: A, components: {CanvasGroup: {}}}, {name: B, components: {CanvasGroup: {}}},
             {name: C, components: {CanvasGroup: {}}}])");
        splash = Scene::FindComponent<SplashScreen>();
    }

    // A splash that is over or not yet due is inactive, so the search has to include inactive
    // objects. The result is dereferenced directly: the name must be one from the stage.
    static SceneObject& Splash(const std::string& name) { return *Scene::Find(name, Inactive::Include); }
    static float Alpha(const std::string& name) { return Splash(name).GetComponent<CanvasGroup>()->Alpha(); }
    static bool IsShown(const std::string& name) { return Splash(name).IsActiveSelf(); }
    int Pointer() const { return splash->Pointer(); }

    static void PressKey() { Keyboard::Get().Press(Key::Return); }

    Ref<SplashScreen> splash;
};

TEST_F(SplashTest, EachSplashStaysThenFadesIntoTheNextAndTheLastEndsIt) {
    StepSeconds(3.9f);
    EXPECT_FLOAT_EQ(Alpha("A"), 1);
    EXPECT_FALSE(IsShown("B"));
    StepSeconds(1);
    EXPECT_LT(Alpha("A"), 0.3f);
    StepSeconds(0.7f);
    EXPECT_EQ(Pointer(), 1);
    EXPECT_FALSE(IsShown("A"));
    EXPECT_FLOAT_EQ(Alpha("B"), 1);
    // One splash takes 4 s plus a fade of 1.5 s, so three end at 16.5 s. The steps add up to 3.9 +
    // 1 + 0.7 + 11.2 = 16.8 s.
    StepSeconds(11.2f);
    EXPECT_EQ(Pointer(), 3);
    EXPECT_FALSE(IsShown("C"));
}

TEST_F(SplashTest, AKeyFadesAtOnceAndASecondOneFadesFasterFromWhereTheFadeHadGot) {
    StepSeconds(2);
    PressKey();
    StepSeconds(0.75f);
    const float halfGone = Alpha("A");
    EXPECT_NEAR(halfGone, 0.4f, 0.05f);
    PressKey();
    // The second fade needs 0.6 s, so 0.65 s is enough for it but too little for the first fade to
    // have ended by itself.
    StepSeconds(0.65f);  // |0.4| x 1.5 s, where a single key would have needed 0.75 s more.
    EXPECT_EQ(Pointer(), 1);
    EXPECT_FLOAT_EQ(Alpha("B"), 1);
}

TEST_F(SplashTest, KeysAfterTheLastSplashAreIgnored) {
    for (int splash = 0; splash < 3; ++splash) {
        PressKey();
        // Longer than one fade of 1.5 s and shorter than the stay of 4 s, so it is the key that
        // ends each splash.
        StepSeconds(1.6f);
    }
    EXPECT_EQ(Pointer(), 3);
    PressKey();
    StepSeconds(2);
    EXPECT_EQ(Pointer(), 3);
    EXPECT_FALSE(IsShown("A") || IsShown("B") || IsShown("C"));
}

}  // namespace

namespace {

// The result is the visible part of the movie, in fractions of its size. For 16:9 on 4:3 the width
// is (4/3) / (16/9) = 0.75, and the missing quarter is split into 0.125 on either side. For 4:3 on
// 2400 x 1080 the height is 1.333 / 2.222 = 0.6, which leaves 0.2 below and above.
TEST(MovieTest, AMovieFillsTheScreenCutEvenlyFromTheSidesThatStickOut) {
    const Rect wide = AppleArcadeSplashVideoPlayer::AspectFill({1920, 1080}, {1024, 768});
    EXPECT_NEAR(wide.width, 0.75f, 1e-4f);
    EXPECT_NEAR(wide.x, 0.125f, 1e-4f);
    EXPECT_EQ(wide.height, 1);
    const Rect tall = AppleArcadeSplashVideoPlayer::AspectFill({1024, 768}, {2400, 1080});
    EXPECT_NEAR(tall.height, 0.6f, 1e-4f);
    EXPECT_NEAR(tall.y, 0.2f, 1e-4f);
}

class MovieSplashTest : public GameTest {
protected:
    MovieSplashTest() {
        StartGame("Splash");
        LoadScene("- components: {AppleArcadeSplashVideoPlayer: {sceneToLoad: MainMenu, videoFilePath: intro.ogv}}");
    }
};

TEST_F(MovieSplashTest, ATouchEndsTheMovieAndTheNextSceneFollows) {
    StepSeconds(1);
    ASSERT_TRUE(Scene::Find("Movie/Picture"));
    // Still the staged scene, so the change below is due to the touch and not to the movie having
    // ended.
    EXPECT_EQ(Scene::Name(), "Test");
    Tap("0.5,0.5");
    EXPECT_TRUE(StepUntil([] { return Scene::Name() == "MainMenu"; }, 2));
}

}  // namespace
