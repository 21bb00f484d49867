/*
 * Films two empty objects and checks where the camera stands after snapping, gliding, pausing and
 * shaking. `Film` loads the scene and snaps the camera to its place; a test then moves an object
 * with `Put` and lets time pass. `ResetCamera` takes effect at once, whereas a change of target is
 * followed gradually, so tests step several seconds before they measure a resting place.
 */
#include "engine/render/Camera.h"
#include "support/GameTest.h"
#include "trains/camera/DynamicCamera.h"

namespace {

class DynamicCameraTest : public GameTest {
protected:
    // `fields` go in front of the others, so they must end with a comma.
    void Film(const std::string& fields = "") {
        LoadScene(
            "- {name: Focus, components: {CameraFocusPoint: {SquareScreenOffset: 10}}}\n"
            "- {name: Subject}\n"
            "- {name: Camera, components: {Camera: {}, DynamicCamera: {" +
            fields + " TargetFocusPoint: /Focus, TargetTransform: /Subject}}}");
        Step();
        camera = DynamicCamera::Instance();
        camera->ResetCamera();
    }

    static void Put(const char* name, Vec3 position) { Find(name).GetTransform().SetPosition(position); }
    Vec3 Position() const { return camera->GetTransform().Position(); }

    Ref<DynamicCamera> camera;
};

TEST_F(DynamicCameraTest, StandsFurtherBackOnSquarerScreens) {
    // Widths are for a height of 1000. The focus point's offset of 10 is added in full on a square
    // screen, by half at 1.567 and not at all at 2.2.
    for (const auto [width, distance] : {std::pair{1000, 30.f}, {1567, 25}, {2200, 20}}) {
        settings.screen.size = {width, 1000};
        Restart();
        Film();
        EXPECT_NEAR(Position().z, -distance, 0.02f) << width;
    }
}

TEST_F(DynamicCameraTest, KeepsItsSubjectInsideTheBand) {
    Film("verticalFocusCorrection: true,");
    const struct {
        Vec3 subject;
        // `seenAt` is a share of the screen. A subject beyond the band is brought to its edge:
        // 0.165 or 0.835 across, 0.25 or 0.75 in height. On an axis where it is not beyond, it
        // stays at 0.5.
        Vec2 seenAt;
    } cases[] = {{{-30, 0, 0}, {0.165f, 0.5f}}, {{6, 9, 0}, {0.835f, 0.75f}}, {{0, -3, 0}, {0.5f, 0.25f}}};
    for (const auto& [subject, seenAt] : cases) {
        Put("Subject", subject);
        StepSeconds(4);
        EXPECT_LT(Distance(Vec2(camera->GetCamera().WorldToViewportPoint(subject)), seenAt), 0.002f) << subject.x;
    }
}

TEST_F(DynamicCameraTest, BoundsHoldOnlyAxesWithASizeAndNotASnap) {
    // A size of 4 around 0 lets x run from -2 to 2, and the size of 0 leaves y free. The snap
    // still goes to 10; gliding then brings x back to 2 while y stays at 7.
    Film("keepCharacterOnCamera: false, bounds: {center: [0, 0, 0], size: [4, 0, 0]},");
    Put("Focus", {10, 7, 0});
    camera->ResetCamera();
    EXPECT_NEAR(Position().x, 10, 0.01f);
    StepSeconds(4);
    EXPECT_NEAR(Position().x, 2, 0.01f);
    EXPECT_NEAR(Position().y, 7, 0.01f);
}

TEST_F(DynamicCameraTest, GlidesToAHaltAndShakesWithoutDrifting) {
    Film("keepCharacterOnCamera: false,");
    Put("Focus", {10, 0, 0});
    StepSeconds(0.2f);
    const float before = Position().x;
    camera->SoftPause();
    StepSeconds(0.3f);
    const Vec3 halted = Position();
    StepSeconds(1);
    // The pause lets the camera run on for more than a unit before it halts, and after that it
    // does not move at all.
    EXPECT_GT(halted.x, before + 1);
    EXPECT_EQ(Position(), halted);

    // Snaps to the focus and ends the pause, so that the shake alone can move the camera from
    // `rest`.
    camera->ResetCamera();
    camera->Play();
    const Vec3 rest = Position();
    camera->Shake(1, 0.5f);
    Step(3);
    EXPECT_GT(Distance(Position(), rest), 0.05f);
    // Goes past the half second that the shake lasts.
    StepSeconds(0.6f);
    EXPECT_LT(Distance(Position(), rest), 0.001f);
}

TEST_F(DynamicCameraTest, WaitsWithoutAFocusPoint) {
    Film();
    const Vec3 rest = Position();
    camera->TargetFocusPoint = nullptr;
    camera->ResetCamera();
    Step(5);
    EXPECT_EQ(Position(), rest);
}

}  // namespace
