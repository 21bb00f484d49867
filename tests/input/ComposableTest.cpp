/*
 * Runs the operators and triggers that are wired together in stage text, with a counter as the
 * receiver of their events. StageToy puts the components under test on one object beside a Tally;
 * the test then starts them by a touch, by a call or on start, and reads the pose and the count.
 * Staging again gives a new toy, so loops begin with a count of 0 and an untouched pose. The list
 * test stages its own object with three children.
 */
#include "input/composable/TransformOperators.h"
#include "input/composable/Triggers.h"
#include "support/FingerTest.h"

namespace {

using namespace CGV::Composable;

class Tally : public SceneComponent {
public:
    // Registers Add under its name, which is what lets stage text refer to it as "Tally.Add".
    static void Describe(TypeBuilder<Tally>& type) { type.Operation("Add", &Tally::Add); }
    void Add() { ++count; }

    int count = 0;
};

class ComposableTest : public FingerTest {
protected:
    ComposableTest() { Register<Tally>(); }

    void StageToy(const std::string& components) {
        Stage("- {name: Toy, components: {Tally: {}, SphereCollider: {}, " + components + "}}");
    }
    static int Count() { return Find<Tally>("Toy")->count; }
    static Transform& Toy() { return Find("Toy").GetTransform(); }

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // Compares local values with small tolerances, half a degree for the rotation. One part of the
    // pose being off is enough for false.
    static bool IsAt(const Pose& pose, const Transform& now) {
        return Distance(pose.position, now.LocalPosition()) < 0.01f &&
               Angle(pose.rotation, now.LocalRotation()) < 0.5f && Distance(pose.scale, now.LocalScale()) < 0.01f;
    }
};

TEST_F(ComposableTest, ATapStartsATweenThatASecondCannotInterrupt) {
    StageToy(
        "CGVTouchInput: {}, OnTapEditorEvent: {onTap: {call: TweenScale.Perform}}, "
        "TweenScale: {target: [3, 3, 3], isInterruptable: false, onComplete: {call: Tally.Add}}");
    TapAt({});
    StepSeconds(0.3f);
    TapAt({});
    // The tween has had 0.55 s in all. Had the second tap restarted it, only 0.25 s would have
    // been played and the scale would still be short of 3.
    StepSeconds(0.25f);
    EXPECT_THAT(Toy().LocalScale(), IsNear(Vec3(3)));
    EXPECT_EQ(Count(), 1);
}

TEST_F(ComposableTest, CancellingKillsOrCompletes) {
    for (const auto& [type, x, completions] : {std::tuple("Kill", 2.0f, 0), {"Complete", 4.0f, 1}}) {
        // In fmt a doubled brace stands for a literal one, so only the single pair is replaced by
        // the cancel type.
        StageToy(
            fmt::format("TweenPosition: {{target: [4, 0, 0], cancelType: {}, onComplete: {{call: Tally.Add}}}}", type));
        Find<TweenPosition>("Toy")->Perform();
        StepSeconds(0.25f);
        Find<TweenPosition>("Toy")->Cancel();
        // Time enough for a tween that was not really stopped to reach 4. Kill must leave the toy
        // near 2, halfway, with no completion; Complete jumps to 4 and reports once.
        StepSeconds(1);
        EXPECT_NEAR(Toy().Position().x, x, 0.2f) << type;
        EXPECT_EQ(Count(), completions) << type;
    }
}

TEST_F(ComposableTest, APunchShakesItsTargetAndSettlesWhereItWas) {
    for (const auto* type : {"PunchPosition", "PunchRotation", "PunchScale"}) {
        StageToy(fmt::format("{}: {{target: [0, 0, 30], duration: 0.6, vibrato: 2, onComplete: {{call: Tally.Add}}}}",
                             type));
        const Pose before{Toy().LocalPosition(), Toy().LocalRotation(), Toy().LocalScale()};
        // Looked up by the common base class, so the same line serves all three punches.
        Find("Toy").GetComponent<AbstractTweenComponentOperator>()->Perform();
        StepSeconds(0.15f);
        EXPECT_FALSE(IsAt(before, Toy())) << type;
        // Brings the time to 0.65 s, just past the duration of 0.6 s.
        StepSeconds(0.5f);
        EXPECT_TRUE(IsAt(before, Toy())) << type;
        EXPECT_EQ(Count(), 1) << type;
    }
}

TEST_F(ComposableTest, APingPongSwingsUntilItIsCompletedAtItsTarget) {
    StageToy("PingPongRotation: {target: [0, 60, 0], cancelType: Complete, onComplete: {call: Tally.Add}}");
    Find<PingPongRotation>("Toy")->Perform();
    // With swings of 0.5 s this is three and a half of them: there, back, there and half the way
    // back, hence 30 degrees.
    StepSeconds(1.75f);
    EXPECT_THAT(Toy().Rotation(), IsNear(FromEuler({0, 30, 0}), 3));
    Find<PingPongRotation>("Toy")->Cancel();
    StepSeconds(0.2f);
    EXPECT_THAT(Toy().Rotation(), IsNear(FromEuler({0, 60, 0}), 0.1f));
    // The finished swings raised no event; only the completion caused by Cancel is counted.
    EXPECT_EQ(Count(), 1);
}

TEST_F(ComposableTest, ATimerRepeatsRestartsAndStops) {
    // With the default of 0.5 s it fires at 0.5 and 1.0 s. The restart at 1.4 s moves the next one
    // from 1.5 to 1.9 s, and the cancel at 1.8 s comes before that, so the count stays at 2.
    StageToy("OnTimerEditorEvent: {doOnStart: true, isRepeating: true, onTimeout: {call: Tally.Add}}");
    StepSeconds(1.4f);
    Find<OnTimerEditorEvent>("Toy")->RestartTimer();
    StepSeconds(0.4f);
    Find<OnTimerEditorEvent>("Toy")->Cancel();
    StepSeconds(2);
    EXPECT_EQ(Count(), 2);
}

TEST_F(ComposableTest, ATimerWithoutADurationRepeatsOnceAFrame) {
    StageToy(
        "OnTimerEditorEvent: {doOnStart: true, isRepeating: true, defaultDuration: 0, onTimeout: {call: Tally.Add}}");
    // The timer may already have fired while staging, so only the difference is compared.
    const int before = Count();
    Step(10);
    EXPECT_EQ(Count() - before, 10);
}

TEST_F(ComposableTest, AListShowsOneEntryAtATime) {
    const auto showings = [this](const std::string& type, int count) {
        Stage(
            "- {name: Toy, children: [{name: a}, {name: b}, {name: c}], components: {ActivateFromList: "
            "{sceneObjects: [a, b, c], activationType: " +
            type + "}}}");
        std::string shown;
        while (count-- > 0) {
            Find<ActivateFromList>("Toy")->Perform();
            // Adds a letter for each active entry. No entry or two at once would change the length
            // of the result, so the string also proves that one is shown at a time.
            for (const char* name : {"a", "b", "c"}) shown += Find(name).IsActiveInHierarchy() ? name : "";
        }
        return shown;
    };
    EXPECT_EQ(showings("Iterative", 5), "abcab");
    const std::string random = showings("NonRepeatingRandom", 40);
    EXPECT_EQ(random.size(), 40);
    // No two neighbours may be equal. Plain random picks from three entries would pass 39 such
    // pairs only about once in seven million runs.
    EXPECT_EQ(std::ranges::adjacent_find(random), random.end()) << random;
}

}  // namespace
