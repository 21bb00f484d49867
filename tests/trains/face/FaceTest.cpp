/*
 * Checks the engine's face: blinking, looking at targets, turning and skewing towards the camera.
 * The fixture reads eyes and head angles from the renderer and the animator, so the tests see what
 * is shown and not the controllers' inner state. Most tests place a camera or a target, step time
 * and compare angles; the blinking and glancing tests instead watch a long run and judge all of
 * it.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "support/EngineOnRailsTest.h"
#include "trains/face/EyeBlinks.h"
#include "trains/face/LookingController.h"

namespace {

class FaceTest : public EngineOnRailsTest {
protected:
    // The shut eyes are another part of the same texture, so any sideways offset means shut.
    bool AreEyesShut() const { return engine->GetComponent<Renderer>()->Values().MainTextureOffset().x != 0; }
    // The animator holds the angle as a fraction of 90 degrees: 0.5 reads as 45.
    float Yaw() const { return engine->GetAnimator()->GetFloat("headRotation_horizontal") * 90; }
    float Pitch() const { return engine->GetAnimator()->GetFloat("headRotation_vertical") * 90; }
};

TEST_F(FaceTest, BlinksEveryFewSecondsAndTwiceAfterALongPause) {
    PutOnRails();
    StepSeconds(0.5f);
    float lastPause = 0;
    int doubleBlinks = 0;
    for (int blink = 0; blink < 20; ++blink) {
        // Timing starts when the eyes open, so each pause runs from opening to the next shutting.
        // The limits of 0.2 s and 5.1 s also end the test if blinking stops.
        ASSERT_TRUE(StepUntil([&] { return !AreEyesShut(); }, 0.2f));
        const float opened = Time::Now();
        ASSERT_TRUE(StepUntil([&] { return AreEyesShut(); }, 5.1f));
        const float pause = Time::Now() - opened;
        // The two checks leave a gap for step lengths. After a pause of 4.8 s the next must be
        // near 0.5 s, after 4.6 s it may be short or long, and after 4 s it may not be short.
        if (pause < 1) EXPECT_GT(lastPause, 4.55f);
        if (lastPause > 4.65f) EXPECT_NEAR(pause, 0.5f, 0.05f);
        doubleBlinks += pause < 1;
        lastPause = pause;
    }
    // Without one double blink in the twenty, the checks above would have proved nothing about
    // them.
    EXPECT_GT(doubleBlinks, 0);
}

TEST_F(FaceTest, FollowsTheLatestTargetWithinItsLimits) {
    PutOnRails("- {name: Bird, position: [22, 30, 30]}\n");
    LookingController& head = *engine->GetLookingController();
    head.SetTemporaryObjectOfInterest(Find("Camera").GetTransform(), 5);
    // The later request replaces the camera, although the camera's 5 s are not over. The bird is
    // so far aside and so high that both angles stop at their limits.
    head.SetTemporaryObjectOfInterest(Find("Bird").GetTransform(), 2);
    StepSeconds(1.9f);
    EXPECT_NEAR(Yaw(), -45, 0.1);
    EXPECT_NEAR(Pitch(), 10, 0.1);
    StepSeconds(0.2f);
    // At 2.1 s the bird's time is up, and the camera's older request does not come back.
    EXPECT_FALSE(head.ObjectOfInterest());

    head.SetObjectOfInterestIndefinitely(Find("Bird").GetTransform());
    Destroy(Find("Bird"));
    // The target is already destroyed here, so Stop has to manage without it and bring the head
    // straight at once, with no step in between.
    head.Stop();
    EXPECT_EQ(Yaw(), 0);
}

TEST_F(FaceTest, ARequestForNothingLeavesNoSecondLookRunning) {
    PutOnRails();
    // If the empty request left its one-second timer running, that would end the later look long
    // before the ten seconds are over.
    engine->GetLookingController()->SetTemporaryObjectOfInterest(nullptr, 1);
    engine->GetLookingController()->SetPointOfInterestIndefinitely({22, 2, -50});
    StepSeconds(10);
    EXPECT_NEAR(Yaw(), 45, 0.1);
}

TEST_F(FaceTest, TurnsToTheCameraOnEitherSideWithABlink) {
    PutOnRails();
    engine->GetLookingController()->Stop();
    StepSeconds(0.5f);
    EXPECT_LT(Find("Swivel").GetTransform().Forward().z, -0.4f);
    EXPECT_FALSE(AreEyesShut());
    Find("Camera").GetTransform().SetPosition({22, 2, 20});
    Step();
    EXPECT_GT(Find("Swivel").GetTransform().Forward().z, 0.4f);
    // The turn and the blink that covers it happen in the same single step after the camera
    // changes sides.
    EXPECT_TRUE(AreEyesShut());
}

TEST_F(FaceTest, SkewFollowsTheCamerasSide) {
    LoadScene(R"(
- {name: Camera, tag: MainCamera, components: {Camera: {}}}
- name: Head
  components: {SideSkewProjection: {faceJointTransform: ., skewControllerTransform: Handle}}
  children:
    - {name: Handle}
    - name: Skew
      components: {SkewController: {axis: Y, skewHandleGizmo: Handle, skewChildTransform: Picture}}
      children: [{name: Picture}]
)");
    const std::pair<Vec3, float> cases[] = {{{0, 0, -9}, 0}, {{-9, 0, 9}, 0.5f}, {{9, 0, -9}, 0}, {{9, 0, 0}, -1}};
    for (const auto& [camera, handleZ] : cases) {
        Find("Camera").GetTransform().SetPosition(camera);
        Step();
        EXPECT_NEAR(Find("Handle").GetTransform().LocalPosition().z, handleZ, 1e-3);
    }
    // These two read what the last row left behind, with the handle at -1, so that row has to stay
    // last.
    EXPECT_NEAR(Find("Picture").GetTransform().LocalEulerAngles().y, 14.04, 0.01);
    EXPECT_NEAR(Find("Skew").GetTransform().LocalScale().x, 0.492, 1e-3);
}

// At a halt the camera often looks from straight beside the engine's head, or a little behind it, while the head
// keeps glancing about its own forward, half the time away from the child. The face must still be seen each time.
TEST_F(FaceTest, KeepsItsFaceToACameraBesideItWhileItGlancesAbout) {
    struct Case {
        const char* engine;
        const char* face;
    };
    for (const auto& [name, face] : {Case{"brassick", "Face"}, Case{"osgrin", "Head"}}) {
        SCOPED_TRACE(name);
        LoadScene(std::string("- {name: Engine, from: engines/") + name + ", rotation: [0, 90, 0]}\n" +
                  "- {name: Camera, tag: MainCamera, position: [0.5, 7.5, -23.5], rotation: [14, 0, 0], "
                  "components: {Camera: {}}}\n");
        const Transform& picture = Find(face).GetTransform();
        const Vec3 camera = Find("Camera").GetTransform().Position();
        float worst = 0;
        int turnedAway = 0, samples = 0;
        // 240 samples at 0.25 s make one minute of glancing.
        for (; samples < 240; ++samples) {
            StepSeconds(0.25f);
            const float angle = Angle(picture.Forward(), camera - picture.Position());
            worst = std::max(worst, angle);
            turnedAway += angle > 60;
        }
        EXPECT_LT(worst, 60);
        // Should the worst angle fail above, this still tells a rare slip from a lasting one:
        // fewer than 12 of the 240 samples may exceed 60 degrees.
        EXPECT_LT(turnedAway, samples / 20);
    }
}

}  // namespace
