/*
 * Checks when routines resume, how they nest and fail, and what ends them. Helper routines leave
 * frame numbers or marks in the fixture, and the tests step the engine and compare these notes. A
 * started routine runs at once up to its first wait, so its first note bears the frame in which it
 * was started.
 */
#include "engine/routines/FrameStreams.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Actor : public SceneComponent {};

class RoutinesTest : public EngineTest {
protected:
    static Ref<Actor> NewActor() { return SceneObject::Create("Actor").AddComponent<Actor>(); }

    /// Notes the frame's number before and after.
    TimedRoutine Await(Wait wait) {
        frames.push_back(Time::FrameCount());
        co_await wait;
        frames.push_back(Time::FrameCount());
    }

    // The step is taken by value so that it lives in the coroutine's own frame across waits. It
    // runs once before the first wait.
    TimedRoutine Forever(std::function<void()> step) {
        for (;; co_await NextFrame()) step();
    }

    TimedRoutine Then(TimedRoutine first, char mark) {
        co_await first;
        marks += mark;
    }

    Ref<Actor> actor = NewActor();
    std::vector<std::int64_t> frames;
    std::string marks;
};

TEST_F(RoutinesTest, WaitsEndOnTheRightFrame) {
    Time::SetScale(0.5f);
    actor->StartRoutine(Await(Until([] { return true; })));
    EXPECT_THAT(std::exchange(frames, {}), ElementsAre(0, 0));

    for (const Wait& wait :
         {Seconds(0.5f), RealSeconds(0.5f), NextFrame(), Until([] { return Time::FrameCount() == 7; })}) {
        actor->StartRoutine(Await(wait));
    }
    frames.clear();
    Step(100);
    // At 60 frames a second and half speed, 0.5 seconds of game time take 60 frames, while 0.5
    // real seconds take 30.
    EXPECT_THAT(frames, ElementsAre(1, 7, 30, 60));
}

TEST_F(RoutinesTest, OneStartedDuringAFrameWaitsForTheNextUnlessItWaitsForThisFramesEnd) {
    actor->StartRoutine(Forever([&] {
        if (Time::FrameCount() != 2) return;
        actor->StartRoutine(Await(NextFrame()));
        actor->StartRoutine(Await(EndOfFrame()));
    }));
    Step(5);
    // Both routines note frame 2 when they start; the one waiting for the frame's end resumes in
    // frame 2, the other in frame 3.
    EXPECT_THAT(frames, ElementsAre(2, 2, 2, 3));
}

TEST_F(RoutinesTest, NestedRoutinesHandBackAtOnceAndPassFailuresUp) {
    const RoutineHandle handle = actor->StartRoutine(Then(Then(Await(NextFrame()), 'a'), 'b'));
    Step();
    EXPECT_EQ(marks, "ab");
    EXPECT_FALSE(handle.IsRunning());

    actor->StartRoutine(Then(Forever([] { throw std::runtime_error("derailed"); }), 'c'));
    Step();
    EXPECT_EQ(marks, "ab");
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("derailed at /Actor:Actor")));
}

TEST_F(RoutinesTest, ARoutineMayEndItselfInAnyWay) {
    RoutineHandle handle;
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { actor->StopAllRoutines(); },
        [&] { DestroyImmediately(actor->GetObject()); },
        [&] {
            actor->GetObject().SetActive(false);
            actor->GetObject().SetActive(true);
        },
    };
    for (const auto& end : ways) {
        int steps = 0;
        actor = NewActor();
        // The first step runs inside StartRoutine, so the handle is already assigned when the
        // second step uses it.
        handle = actor->StartRoutine(Forever([&] {
            if (++steps == 2) end();
        }));
        Step(4);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(handle);
    }
}

TEST_F(RoutinesTest, AMemberRoutineEndsWithItsObjectWhoeverRunsIt) {
    struct Counter : Object {
        TimedRoutine Count() {
            for (;; co_await NextFrame()) ++count;
        }
        int count = 0;
    };
    auto counter = std::make_unique<Counter>();
    const RoutineHandle handle = actor->StartRoutine(Then(counter->Count(), 'x'));
    actor->SetEnabled(false);
    Step(2);
    // One count comes from the start and two from the frames, so disabling the component does not
    // pause its routines.
    EXPECT_EQ(counter->count, 3);

    // The coroutine reaches its Counter through this, so it must not resume after the reset. The
    // routine awaiting it ends as well, without adding its mark.
    counter.reset();
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(marks, "");
}

TEST_F(RoutinesTest, IntervalsTickUntilDisposedOrOrphaned) {
    const auto note = [&](std::int64_t) { frames.push_back(Time::FrameCount()); };
    const Subscription slow = Streams::Interval(0.5f).Subscribe({actor, note});
    Step(70);
    slow.Dispose();
    Streams::EveryFrame().Subscribe({actor, note});
    Step(2);
    DestroyImmediately(actor);
    Step(60);
    EXPECT_THAT(frames, ElementsAre(30, 60, 71, 72));
}

}  // namespace
