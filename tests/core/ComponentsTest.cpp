/*
 * Loads small scenes written as text and checks how the shared components act in them. The tests
 * find objects by name, change the screen, the time scale or a position, and step the engine so
 * that components can react before the result is read. They cover switches that turn objects off,
 * movers and timers, an area trigger, confetti, and canvas effects.
 */
#include "core/CoreTypes.h"
#include "core/components/AreaTrigger.h"
#include "core/components/CanvasComponents.h"
#include "core/components/ConfettiCelebration.h"
#include "core/components/Housekeeping.h"
#include "core/utils/UIExtensions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

namespace {

class CoreComponentsTest : public EngineTest {
protected:
    // Comes before a scene is loaded, because scene text refers to components and requirements by
    // their registered type names.
    CoreComponentsTest() { RegisterCoreTypes(TypeRegistry::Get()); }

    static bool IsOn(std::string_view name) { return Find(name).IsActiveSelf(); }
    static Transform& TransformOf(std::string_view name) { return Find(name).GetTransform(); }

    void Resize(IntVec2 size) {
        Screen::Get().SetMetrics({size});
        Step();
    }
};

TEST_F(CoreComponentsTest, SwitchesDecideAsTheSceneStarts) {
    const std::string met = "{type: GooglePlatformRequirement}", unmet = "{type: DebugRequirement}";
    // Without requirements, the default demands all of nothing and passes, while either demands at
    // least one and fails. The Google requirement is met here and the debug one is not, so a mixed
    // list passes only with either set.
    const std::pair<std::string, bool> cases[] = {
        {"ConditionalObject: {}", true},
        {"ConditionalObject: {either: true}", false},
        {"ConditionalObject: {requirements: [" + met + ", " + unmet + "]}", false},
        {"ConditionalObject: {either: true, requirements: [" + unmet + ", " + met + "]}", true},
        {"DisableInOldMaps: {}", false},
        {"DisableInOldMaps: {optionEnabled: false}", true},
        {"PlatformDependentObject: {enabledForIOS: false}", true},
        {"PlatformDependentObject: {enabledForGoogle: false}", false},
        {"PlatformObjectSelection: {iOS: ., amazon: ., samsung: ., google: Other}", false},
    };
    for (const auto& [component, stays] : cases) {
        LoadScene("[{name: Thing, components: {" + component + "}}, {name: Other}]", "Destination-Cave");
        Step();
        EXPECT_EQ(IsOn("Thing"), stays) << component;
    }
}

TEST_F(CoreComponentsTest, ScreenSwitchesFollowChangesOfShape) {
    LoadScene(R"(
- name: Switches
  components:
    AspectRatioEnabler: {IsIPhoneAspect: true, targets: [Phone]}
    DualOrientation: {portrait: Tall, landScape: Wide}
  children: [{name: Phone}, {name: Tall}, {name: Wide}]
)");
    Step();
    EXPECT_TRUE(IsOn("Phone") && IsOn("Wide") && !IsOn("Tall"));
    // A ratio of 1.8 does not count as a phone's shape here, while 2.0 below does.
    Resize({900, 500});
    EXPECT_FALSE(IsOn("Phone"));
    Resize({1000, 500});
    EXPECT_TRUE(IsOn("Phone"));
    // One pixel taller than wide is enough to count as portrait.
    Resize({500, 501});
    EXPECT_TRUE(IsOn("Tall") && !IsOn("Wide"));
}

TEST_F(CoreComponentsTest, MoversAndTimers) {
    LoadScene(R"(
- {name: Sails, components: {RotateLoop: {target: ., rotation: [0, 90, 0]}, DontDestroy: {}}}
- {name: Vane, components: {FollowRotation: {target: Sails}, TimedDestroy: {lifeTime: 1}}}
- name: Group
  position: [5, 0, 0]
  components: {AdjustPos: {execute: true, offset: [0, 1, 0]}}
  children: [{name: Part, position: [1, 0, 0]}]
)");
    // With scaled time stopped, 1.5 seconds at 90 degrees a second still give 135 degrees, so the
    // rotation runs on unscaled time. Vane's lifetime of one second does not run down until the
    // scale is back at 1.
    Time::SetScale(0);
    StepSeconds(1.5f);
    EXPECT_THAT(TransformOf("Vane").EulerAngles(), IsNear(Vec3(0, 135, 0), 0.01f));
    // Group moves to the origin while Part keeps its world place of 5 + 1 = 6 and gains the offset
    // of 1 upwards.
    EXPECT_EQ(TransformOf("Group").Position(), Vec3());
    EXPECT_EQ(TransformOf("Part").Position(), Vec3(6, 1, 0));

    Time::SetScale(1);
    StepSeconds(1.1f);
    EXPECT_FALSE(Scene::Find("Vane"));
    LoadScene("[]");
    EXPECT_TRUE(Scene::Find("Sails"));
}

TEST_F(CoreComponentsTest, AnAreaTriggerIgnoresItsOwnEdge) {
    LoadScene(
        "[{name: Area, components: {AreaTrigger: {otherTransform: Train, invokeExitEventOnDisable: true}}}, {name: "
        "Train}]");
    const auto area = Find<AreaTrigger>("Area");
    std::string events;
    area->OnOtherTransformEnter.AddListener({area, [&] { events += "in "; }});
    area->OnOtherTransformExit.AddListener({area, [&] { events += "out "; }});
    // At x = 5 the train is on the edge, which fires nothing from either side: 4 enters, 5 is
    // silent and only 6 leaves. Three frames at each place would reveal repeated events.
    for (const float x : {5.0f, 4.0f, 5.0f, 6.0f}) {
        TransformOf("Train").SetPosition({x, 0, 0});
        Step(3);
        events += "| ";
    }
    // Disabling fires the exit event again even though the train is already outside.
    area->GetObject().SetActive(false);
    EXPECT_EQ(events, "| in | | out | out ");
}

TEST_F(CoreComponentsTest, ConfettiComesInWavesAndVisibilityIsForwarded) {
    struct Eye : Object, IVisibilityChangeHandler {
        void HandleVisibilityChanged(bool isVisible) override { seen.push_back(isVisible); }
        std::vector<bool> seen;
    } eye;
    LoadScene(R"(
- {name: Camera, position: [0, 0, -10], components: {Camera: {}}}
- {name: Confetti, components: {ParticleSystem: {lifetime: 9}, ConfettiCelebration: {}}}
- {name: Box, components: {ModelRenderer: {model: builtin/cube}}}
)");
    Find("Box").AddComponent<VisibilityChanger>()->SetTarget(eye);
    Step();
    Find<ConfettiCelebration>("Confetti")->PlayCelebration();
    StepSeconds(0.25f);
    // The lifetime of 9 seconds keeps the early particles alive, so the counts add up: 200 at 0.25
    // seconds, 300 at 1.25.
    EXPECT_EQ(Find<ParticleSystem>("Confetti")->ParticleCount(), 200);

    TransformOf("Box").SetPosition({99, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Find<ParticleSystem>("Confetti")->ParticleCount(), 300);
    EXPECT_THAT(eye.seen, testing::ElementsAre(true, false));
}

TEST_F(CoreComponentsTest, CanvasComponentsFadeDissolveAndFollow) {
    LoadScene(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}
- {name: Bird, position: [2, 1, 0]}
- name: Canvas
  components: {Canvas: {camera: Camera}}
  children:
    - name: Logo
      components:
        CanvasGroup: {alpha: 0}
        FadeInAndOut: {canvasGroup: ., fadeInDuration: 1, fadeOutTime: 2, fadeOutDuration: 1}
    - name: Curtain
      components: {Image: {}, DissolveEffect: {duration: 1}, UIActivityTransitionPlayer: {dissolveEffect: ., image: .}}
    - name: Marker
      components: {RectTransform: {anchor: Center, size: 20}, WorldToCanvasPosUpdater: {targetTransform: Bird}}
)");
    const auto logo = Find<CanvasGroup>("Logo");
    StepSeconds(0.5f);
    EXPECT_NEAR(logo->Alpha(), 0.5, 0.03);
    EXPECT_FALSE(Find<Image>("Curtain")->IsEnabled());

    Find<UIActivityTransitionPlayer>("Curtain")->PlayTransition();
    EXPECT_TRUE(Find<Image>("Curtain")->IsEnabled());
    // At 2.75 seconds the fade out has used 0.75 of its one second, which leaves 0.25. fadeOutTime
    // thus counts from the start, not from the end of the fade in.
    StepSeconds(2.25f);
    EXPECT_NEAR(logo->Alpha(), 0.25, 0.03);
    EXPECT_FALSE(Find<Image>("Curtain")->IsEnabled());

    const Camera& camera = *Camera::Main();
    const auto marker = Find<RectTransform>("Marker");
    EXPECT_THAT(marker->ScreenRect().Center(), IsNear(Vec2(camera.WorldToScreenPoint({2, 1, 0})), 0.5f));
    // Viewport x = 1 is the right edge, so the marker is cut in half and two of its four corners
    // stay in view. Depth 10 from the camera at z = -10 reaches the plane z = 0.
    Find<WorldToCanvasPosUpdater>("Marker")->SetWorldPos(camera.ViewportToWorldPoint({1, 0.5f, 10}));
    Step();
    EXPECT_EQ(UIExtensions::NumCornersVisible(*marker, camera), 2);
}

}  // namespace
