#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace {

using MoonReflectionTest = EngineTest;

// The moon keeps its place on the screen, so its bearing from a camera that looks aside turns as the screen widens;
// the path must still run from the horizon below the moon toward the camera, lying on the water where it was laid.
TEST_F(MoonReflectionTest, ThePathLiesBelowTheMoonAtEveryShapeOfScreen) {
    LoadScene(R"(
- {name: Air, components: {Atmosphere: {evening: {moonPosition: [0.58, 0.91]}}}}
- {name: Eye, tag: MainCamera, position: [40, 6.2, -28], rotation: [10, -11, 0], components: {Camera: {fieldOfView: 27}}}
- {name: Path, position: [0, -0.1, -22.5], components: {MoonReflection: {}}})");
    Graphics::Get().SetGlobalFloat("_nightFloat", 1);
    const Ref<Camera> eye = Find<Camera>("Eye");
    const Transform& path = Find("Path").GetTransform();
    for (const IntVec2& size : {IntVec2(1024, 768), IntVec2(1280, 720), IntVec2(1600, 720)}) {
        Screen::Get().SetMetrics({.size = size});
        Step();
        for (const float along : {20.0f, 80.0f, 400.0f}) {
            const Vec3 onScreen = eye->WorldToViewportPoint(path.TransformPoint({0, 0, along}));
            EXPECT_NEAR(onScreen.x, 0.58f, along < 100 ? 0.02f : 0.004f) << size.x << " " << along;
        }
        EXPECT_NEAR(path.Position().y, -0.1f, 1e-4f);
        EXPECT_NEAR(path.Position().z, -22.5f, 1e-4f);
    }
}

}  // namespace
