/*
 * Drives tweens frame by frame on one box and reads back its pose and a list of notes. Callbacks
 * append to that list, so its order shows which of them ran, when and how often. The cases cover
 * timing, looping, sequences, killing and completing, and what happens when a callback destroys a
 * target or throws.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TweensTest : public EngineTest {
protected:
    Action<> Note(std::string text) {
        // The action has no owning object and captures the fixture, so it must not run once the
        // fixture is gone.
        return Unowned([this, text] { notes.push_back(text); });
    }

    // Linear easing keeps the sums simple: half the time is half the way.
    Tween SlideTo(float x, float seconds) { return Tweens::Move(box, {x, 0, 0}, seconds).SetEase(Ease::Linear); }

    Transform& box = SceneObject::Create("Box").GetTransform();
    std::vector<std::string> notes;
};

}  // namespace

TEST_F(TweensTest, EasesOutFromWhereTheTargetIsAfterTheDelay) {
    const Tween tween = Tweens::Move(box, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("done")).OnKill(Note("over"));
    StepSeconds(0.25f);
    box.SetPosition({2, 0, 0});
    StepSeconds(0.75f);
    // The delay ends at 0.5 s, so at 1 s the tween is half done. The start is read after the
    // delay, at x = 2, and the default ease gives 0.75 at half time: 2 + 8 * 0.75 = 8. A start
    // read at creation would give 7.5.
    EXPECT_NEAR(box.Position().x, 8, 1e-3);
    StepSeconds(0.5f);
    EXPECT_EQ(box.Position().x, 10);
    EXPECT_THAT(notes, ElementsAre("done", "over"));
    EXPECT_FALSE(tween.IsActive());

    SlideTo(0, 1);
    // The handle belongs to a tween that has ended, so killing it must not touch the newer slide
    // on the same box.
    tween.Kill();
    EXPECT_TRUE(Tweens::IsTweening(box));
}

TEST_F(TweensTest, NoDurationCompletesAtTheNextUpdateAndMayStartAnother) {
    SlideTo(1, 0).OnComplete({box, [&] {
                                  EXPECT_FALSE(Tweens::IsTweening(box));
                                  SlideTo(2, 0);
                              }});
    // x is checked before each step. The slide started inside the callback must wait for the
    // following update, or 2 would show up where 1 is expected.
    for (const float x : {0, 1, 2}) {
        EXPECT_EQ(box.Position().x, x);
        Step();
    }
}

TEST_F(TweensTest, KillStopsAndCompleteFinishesOnlyThatTarget) {
    Transform& other = SceneObject::Create("Other").GetTransform();
    Tweens::Scale(other, Vec3(2), 5);
    SlideTo(10, 1).OnComplete(Note("first"));
    StepSeconds(0.5f);
    Tweens::Kill(box);
    Step();
    EXPECT_NEAR(box.Position().x, 5, 1e-3);

    SlideTo(20, 1).OnComplete(Note("second"));
    // An endless tween has no end to jump to, so Complete stops it without calling its OnComplete.
    Tweens::Scale(box, Vec3(2), 1).SetLoops(Tween::Forever).OnComplete(Note("endless"));
    Tweens::Complete(box);
    EXPECT_EQ(box.Position().x, 20);
    EXPECT_THAT(notes, ElementsAre("second"));
    EXPECT_FALSE(Tweens::IsTweening(box));
    EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(TweensTest, KilledFromItsOwnLastUpdateItDoesNotComplete) {
    const Tween tween = SlideTo(1, 0).OnComplete(Note("done")).OnKill(Note("over"));
    // With no duration the first update is also the last. OnUpdate runs before completion is
    // reported, so a kill from there must still suppress "done".
    tween.OnUpdate(Unowned([tween] { tween.Kill(); }));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("over"));
}

TEST_F(TweensTest, AYoyoComesBack) {
    SlideTo(4, 1).SetLoops(2, LoopType::Yoyo);
    StepSeconds(1.25f);
    // The way back began at 1 s and is a quarter done: 4 - 0.25 * 4 = 3.
    EXPECT_NEAR(box.Position().x, 3, 1e-3);
    StepSeconds(1);
    EXPECT_EQ(box.Position().x, 0);
}

TEST_F(TweensTest, ASequenceKeepsItsOrderAndTimesAtAnyFrameRate) {
    // At 4 frames per second one step of 0.25 s is longer than the whole first slide, so a single
    // update has to pass several entries in order.
    for (const int framesPerSecond : {4, 60}) {
        notes.clear();
        box.SetLocalPose({}, {}, Vec3(1));
        const Tween sequence = Tweens::Sequence(box)
                                   .AppendCallback(Note("start"))
                                   .Append(SlideTo(4, 0.1f).OnComplete(Note("there")))
                                   .Join(Tweens::Scale(box, Vec3(2), 0.2f))
                                   .AppendInterval(0.3f)
                                   .Append(SlideTo(8, 0.5f))
                                   .AppendCallback(Note("end"))
                                   .SetLoops(2)
                                   .OnComplete(Note("done"));
        // The joined scale starts with the first slide and lasts 0.2 s; with the interval of 0.3
        // and the slide of 0.5 a pass takes 1 s, and there are two.
        EXPECT_FLOAT_EQ(sequence.Duration(), 2);
        for (int loop = 0; loop < 2; ++loop) {
            // Three quarters of a pass is the middle of the second slide, from 4 to 8. Multiplying
            // before dividing keeps the step counts whole: 3 and 1, or 45 and 15.
            Step(framesPerSecond * 3 / 4, 1.0f / framesPerSecond);
            EXPECT_NEAR(box.Position().x, 6, 1e-3);
            EXPECT_EQ(box.LocalScale(), Vec3(2));
            Step(framesPerSecond / 4, 1.0f / framesPerSecond);
        }
        EXPECT_THAT(notes, ElementsAre("start", "there", "end", "start", "there", "end", "done"));
    }
}

TEST_F(TweensTest, EndsWithATargetThatACallbackDestroys) {
    // The sequence belongs to another object, yet its next entry moves the box, so losing the box
    // has to end it too. The box reference is dead after the first step and must not be used
    // again.
    Tweens::Sequence(SceneObject::Create("Owner"))
        .AppendCallback({box, [&] { DestroyImmediately(box.GetObject()); }})
        .Append(SlideTo(1, 0))
        .AppendCallback(Note("too far"))
        .OnKill(Note("sequence over"));
    SlideTo(1, 0).OnComplete(Note("done")).OnKill(Note("slide over"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("sequence over", "slide over"));
}

TEST_F(TweensTest, AFailureIsLoggedOnceAndSparesTheRest) {
    Tweens::Between(box, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("broken setter"); });
    SlideTo(1, 0);
    Step(3);
    EXPECT_THAT(log.TakeFailures(), testing::SizeIs(1));
    EXPECT_EQ(box.Position().x, 1);
}

TEST_F(TweensTest, JumpsTurnsAndPathsArrive) {
    Tweens::LookAt(box, {-5, 0, 0}, 1);
    Tweens::Jump(box, {8, 0, 0}, 3, 2, 1);
    StepSeconds(0.25f);
    // After a quarter of the time the box is a quarter of the way along and at the top of the
    // first of two hops.
    EXPECT_THAT(box.Position(), IsNear(Vec3(2, 3, 0)));
    StepSeconds(0.75f);
    EXPECT_EQ(box.Position(), Vec3(8, 0, 0));
    EXPECT_THAT(box.Forward(), IsNear(Axis::Left));

    const Vec3 waypoints[] = {{12, 4, 0}, {16, 0, 0}};
    Tweens::Path(box, waypoints, 1).SetEase(Ease::Linear);
    Tweens::Rotate(box, FromEuler(0, 10, 0), 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_THAT(box.Position(), IsNear(waypoints[0]));
    // Facing left is a yaw of 270 degrees. The short way to 10 is 100 degrees through 0, so half
    // of it ends at 320.
    EXPECT_NEAR(box.EulerAngles().y, 320, 0.01);
}

TEST_F(TweensTest, OverlappingPunchesEndWhereTheyBegan) {
    float lowest = 1;
    float highest = 1;
    Tweens::PunchScale(box, Vec3(0.3f), 0.4f, 3, 0);
    for (int frame = 0; frame < 30; ++frame, Step()) {
        lowest = std::min(lowest, box.LocalScale().x);
        highest = std::max(highest, box.LocalScale().x);
    }
    EXPECT_NEAR(lowest, 1, 1e-5);
    EXPECT_NEAR(highest, 1.3f, 0.01);

    // Each punch starts while earlier ones still swing. If one took the tilted pose it found as
    // its rest pose, the box would stay crooked.
    for (int punch = 0; punch < 3; ++punch, Step(5)) Tweens::PunchRotation(box, {0, 0, 40}, 0.65f, 8);
    EXPECT_GT(Angle(box.Rotation(), Quat()), 1);
    StepSeconds(1);
    EXPECT_THAT(box.Up(), IsNear(Axis::Up));
}
