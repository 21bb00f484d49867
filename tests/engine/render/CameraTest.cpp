/*
 * Checks what a camera computes without drawing a picture: conversions between world, viewport and
 * screen, its frustum, the choice of the main camera, and reports of objects coming into view. The
 * expected numbers rest on a screen of 1280 by 720 with its origin at the bottom left. Scene
 * changes take effect on visibility only after frames are stepped, while conversions and the
 * frustum can be asked for at once.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    // The eye is turned on all axes and scaled by 3, so a conversion that leaves out part of the
    // rotation or lets the scale in gives a wrong point.
    LoadScene("[{name: Eye, position: [3, 4, -9], rotation: [20, -30, 5], scale: 3, components: {Camera: {}}}]");
    const Ref<Camera> camera = Find<Camera>("Eye");
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen(960, 180, 12);
        const Vec3 point = camera->ScreenToWorldPoint(onScreen);
        EXPECT_THAT(camera->WorldToScreenPoint(point), IsNear(onScreen, 0.01f));

        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        // Pixel (960, 180) is 0.75 across and 0.25 up. Clip space runs from -1 to 1, so this
        // becomes 0.5 and -0.5.
        EXPECT_THAT(Vec2(clip) / clip.w, IsNear(Vec2(0.5f, -0.5f)));

        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The ray starts on the near plane and not at the eye.
        EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane, 1e-4);
        EXPECT_THAT(ray.GetPoint(Distance(ray.origin, point)), IsNear(point));

        EXPECT_TRUE(camera->GetFrustum().Contains(point));
        // Four ways to be outside: just past the right edge, just below the bottom, behind the
        // camera and beyond the far plane.
        for (const Vec3& outside :
             {Vec3(1.01f, 0.5f, 9), Vec3(0.5f, -0.01f, 9), Vec3(0.5f, 0.5f, -1), Vec3(0.5f, 0.5f, 520)}) {
            EXPECT_FALSE(camera->GetFrustum().Contains(camera->ViewportToWorldPoint(outside)));
        }
    }
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndXRunsRight) {
    LoadScene("[{name: Eye, tag: MainCamera, components: {Camera: {fieldOfView: 90}}}]");
    // At 90 degrees the view is as high above its middle as the point is deep, so y = 5 at depth 5
    // is the top row, 720. The same 5 units are 360 pixels to the right of the middle, 640.
    EXPECT_THAT(Camera::Main()->WorldToScreenPoint({5, 5, 5}), IsNear(Vec3(640 + 360, 720, 5)));
}

// A plank lying beside the right edge of the view, parallel to it: the box along the axes round it would reach in.
TEST_F(CameraTest, ATurnedBoxIsSeenOnlyWhenItReachesIntoTheView) {
    LoadScene("[{name: Eye, components: {Camera: {fieldOfView: 90}}}]");
    const Frustum frustum = Find<Camera>("Eye")->GetFrustum();
    const Bounds plank = Bounds::FromCenter({}, {4, 0.2f, 0.2f});
    const Quat alongTheEdge = FromToRotation(Axis::Right, Normalized(Vec3(1, 0, 1)));
    // At depth 10 the edge is at x = 10 · 16/9, about 17.8. With x = 19.5 the plank's far end is
    // near (20.9, 11.4), where the edge is at 20.3, so it stays outside. Its box along the axes
    // has a corner near (18, 11.4), well inside, which is why the second check is true for both.
    for (const auto& [x, seen] : {std::pair(19.5f, false), std::pair(17.0f, true)}) {
        const Mat4 placement = ComposeMatrix({x, 0, 10}, alongTheEdge, Vec3(1));
        EXPECT_EQ(frustum.Touches(plank, placement), seen) << x;
        EXPECT_TRUE(frustum.Touches(plank.Transformed(placement))) << x;
    }
}

// Asks for the main camera while the scene is still being created. Its object is listed first, so
// the cameras come after it in the scene text.
struct EarlyBird : SceneComponent {
    void OnCreated() override { found = Camera::Main(); }
    Ref<Camera> found;
};

TEST_F(CameraTest, MainIsTheActiveTaggedOneEvenWhileTheSceneIsBorn) {
    Register<EarlyBird>();
    LoadScene(R"(
- {name: Bird, components: {EarlyBird: {}}}
- {name: Untagged, components: {Camera: {}}}
- {name: Off, tag: MainCamera, active: false, components: {Camera: {}}}
- {name: On, tag: MainCamera, components: {Camera: {}}})");
    EXPECT_EQ(Find<EarlyBird>("Bird")->found, Find<Camera>("On"));
    Find("On").SetActive(false);
    // The untagged camera is still active but does not step in.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, VisibilityIsReportedWithoutDrawing) {
    LoadScene(R"(
- {name: Eye, components: {Camera: {}}}
- {name: Box, position: [0, 0, 10], components: {MeshRenderer: {mesh: builtin/cube}}})");
    SceneObject& box = Find("Box");
    std::vector<bool> changes;
    box.GetComponent<Renderer>()->VisibilityChanged().AddListener(
        Unowned([&](bool visible) { changes.push_back(visible); }));

    const auto expectAfterFrames = [&](std::vector<bool> expected) {
        Step(2);
        // Takes the changes and leaves the list empty, so each call covers only its own two
        // frames. An empty expectation means the state did not change, not that the box is hidden.
        EXPECT_EQ(std::exchange(changes, {}), expected);
    };
    expectAfterFrames({true});
    box.GetTransform().SetPosition({4.7f, 0, 10});  // Only an edge is left in view.
    expectAfterFrames({});
    box.GetTransform().SetPosition({6, 0, 10});
    expectAfterFrames({false});
    Find("Eye").GetTransform().SetPosition({6, 0, 0});
    expectAfterFrames({true});
    box.SetActive(false);
    expectAfterFrames({false});
    box.SetActive(true);
    // The box is active again, but the only camera now leaves out its layer. Both changes fall
    // before the next frame, so the box stays unseen and nothing is reported.
    Find<Camera>("Eye")->cullingMask = LayerMask::Of({"UI"});
    expectAfterFrames({});
}

}  // namespace
