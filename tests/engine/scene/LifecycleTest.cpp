/*
 * Checks the order in which components get their hooks, and what happens when hooks destroy
 * objects, fail or ask for another scene. Probes write each hook they receive to one shared list,
 * which the tests take and compare as a whole, so an extra or misplaced call fails too. A test can
 * also hang its own code on a probe's hook to interfere in the middle of a frame. Creation and
 * activation happen while a scene loads, whereas starting waits for the next step.
 */
#include "engine/scene/loading/SceneLoader.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shared by all probes, including those the loader makes, and it outlives a single test, so SetUp
// empties it.
std::vector<std::string> calls;

/// Records its hooks as "Name.Hook", and runs what the test has asked for in them.
class Probe : public SceneComponent {
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Field("other", &Probe::other); }

    Ref<Probe> other;
    std::map<std::string, std::function<void()>> on;

private:
    void OnCreated() override { Note("Created"); }
    void OnActivated() override { Note("Activated"); }
    void OnStarted() override { Note("Started"); }
    void OnFrame() override { Note("Frame"); }
    void OnDeactivated() override { Note("Deactivated"); }
    void OnDestroyed() override { Note("Destroyed"); }

    void Note(const std::string& hook) {
        // The note comes before the test's code, so hooks set off by that code are listed after
        // the one that caused them.
        calls.push_back(Name() + "." + hook);
        if (on.contains(hook)) on[hook]();
    }
};

class EarlyProbe : public Probe {
public:
    static void Describe(TypeBuilder<EarlyProbe>& type) {
        type.Base<Probe>();
        // Lower priorities run first, so this probe gets its frame before plain ones wherever it
        // stands in the scene.
        type.Priority(-1);
    }
};

class Stepper : public SceneComponent {
public:
    void OnPhysicsStep() override { simulated += Time::DeltaTime(); }
    float simulated = 0;
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { Register<Probe, EarlyProbe, Stepper>(); }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // Runs the first frame and forgets its calls, so that a test sees neither creation nor start
    // among its results.
    void Begin(const std::string& yaml) {
        LoadScene(yaml);
        Step();
        calls.clear();
    }

    void SetUp() override { calls.clear(); }
    void TearDown() override {
        // The callbacks capture locals of the test body, which are gone by now, while the probes
        // still have their destruction ahead of them.
        for (const auto probe : Scene::FindComponents<Probe>(Inactive::Include)) probe->on.clear();
    }
};

// A and B refer to each other, so one of the references names an object that comes later in the
// text.
constexpr auto Family = R"(
- {name: A, components: {Probe: {other: B}}, children: [{name: Child, components: {Probe: {}}}]}
- {name: B, components: {Probe: {other: A}}}
)";

TEST_F(LifecycleTest, EveryCreationPrecedesAnyStartAndInactiveObjectsWait) {
    LoadScene(R"(
- {name: A, components: {Probe: {}}}
- {name: Off, active: false, components: {Probe: {}}}
- {name: B, components: {Probe: {}}}
)");
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Created", "Off.Created", "B.Created", "A.Activated", "B.Activated"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Started", "B.Started", "A.Frame", "B.Frame"));

    Find<Probe>("A")->SetEnabled(false);
    Find("Off").SetActive(true);
    Step();
    // Deactivated and Activated come at once from the two setters. Off then starts and has its
    // first frame in the same step, ahead of B because it stands before it in the scene.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Deactivated", "Off.Activated", "Off.Started", "Off.Frame", "B.Frame"));
}

TEST_F(LifecycleTest, FramesRunByPriorityThenHierarchyEvenAfterRearranging) {
    Begin(std::string(Family) + "- {name: Early, components: {EarlyProbe: {}}}");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Early.Frame", "A.Frame", "Child.Frame", "B.Frame"));

    Find("A").GetTransform().SetParent(Find("B").GetTransform());
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Early.Frame", "B.Frame", "A.Frame", "Child.Frame"));
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreListed) {
    EXPECT_NE(TypeOf<Stepper>().Hooks(), TypeOf<SceneComponent>().Hooks());
    // Stepper and Probe override no hook in common, so what their sets share is just what every
    // component has.
    EXPECT_EQ(TypeOf<Stepper>().Hooks() & TypeOf<Probe>().Hooks(), TypeOf<SceneComponent>().Hooks());
    EXPECT_EQ(TypeOf<EarlyProbe>().Hooks(), TypeOf<Probe>().Hooks());
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
    const auto stepper = SceneObject::Create("Stepper").AddComponent<Stepper>();
    Time::SetScale(0.5f);
    // At half speed 120 frames make one second of game time; the extra frame keeps rounding from
    // holding back the last physics step.
    Step(121);
    EXPECT_NEAR(stepper->simulated, 1, 1e-4);
    EXPECT_NEAR(Time::RealNow(), 2 * Time::Now(), 1e-4);
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameEndAndAStaleRefStaysNull) {
    Begin(Family);
    const Ref<Probe> a = Find<Probe>("A"), child = Find<Probe>("Child");
    Destroy(a->GetObject());
    // Asking twice must not run the hooks twice.
    Destroy(a->GetObject());
    Destroy(child);
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Frame", "Child.Frame", "B.Frame", "Child.Deactivated", "Child.Destroyed",
                                         "A.Deactivated", "A.Destroyed"));

    // New probes may take over the freed storage, and the old references must not come alive again
    // through them.
    for (int i = 0; i < 20; ++i) SceneObject::Create("Takes a freed slot").AddComponent<Probe>();
    EXPECT_FALSE(a || child || Find<Probe>("B")->other);
    EXPECT_THROW(a->Name(), NullReference);
}

TEST_F(LifecycleTest, DelayedDestructionCountsGameTime) {
    const Ref<SceneObject> object = SceneObject::Create("Brief");
    Destroy(object, 0.5f);
    StepSeconds(0.45f);
    EXPECT_TRUE(object);
    StepSeconds(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, AHookMayDestroyItsOwnObjectAndThoseStillToRun) {
    Begin(Family);
    Probe& a = *Find<Probe>("A");
    a.on["Frame"] = [&] {
        // B has not had its frame yet, so it must drop out of the running pass. A destroys itself
        // too, but stays usable until its hook returns.
        DestroyImmediately(a.other->GetObject());
        DestroyImmediately(a.GetObject());
        EXPECT_EQ(a.Name(), "A");
    };
    // This runs while A is already being destroyed: destroying A again must do nothing, and an
    // object created under it is destroyed with it without being activated.
    Find<Probe>("Child")->on["Destroyed"] = [&] {
        DestroyImmediately(a.GetObject());
        SceneObject::Create("Late", a.GetTransform()).AddComponent<Probe>();
    };
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A.Frame", "B.Deactivated", "B.Destroyed", "A.Deactivated", "Child.Deactivated",
                            "A.Destroyed", "Child.Destroyed", "Late.Created", "Late.Destroyed"));
    EXPECT_THAT(Scene::Objects(Inactive::Include), IsEmpty());
}

TEST_F(LifecycleTest, AFailingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    Begin(Family);
    // An empty reference throws when used, which makes the hook fail.
    Find<Probe>("Child")->on["Frame"] = [] { Ref<Probe>()->Name(); };
    Step();
    EXPECT_THAT(TakeCalls(), testing::Contains("B.Frame"));
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("Missing or destroyed Probe at /A/Child:Probe")));
}

TEST_F(LifecycleTest, ASwapAskedForInAHookWaitsForTheFrameEndAndSparesKeptObjects) {
    AddScene("Next", "[{name: New, components: {Probe: {}}}]");
    AddScene("Ignored", "[]");
    Begin(Family);
    const auto kept = SceneObject::Create("Kept").AddComponent<Stepper>();
    kept->GetObject().KeepAcrossLoads();

    Probe& b = *Find<Probe>("B");
    // A's Destroyed hook has already run by then, yet B can still reach A, because references go
    // null only after the whole group has had its hooks.
    b.on["Destroyed"] = [&] { EXPECT_TRUE(b.other) << "what goes together can still be reached"; };
    Find<Probe>("A")->on["Frame"] = [] {
        // The first request wins; a second one is turned down while the first is pending.
        EXPECT_TRUE(SceneLoader::Get().Request(RequireAsset<SceneAsset>("Next")));
        EXPECT_FALSE(SceneLoader::Get().Request(RequireAsset<SceneAsset>("Ignored")));
    };
    SceneLoader::Get().activeSceneChanged.AddListener(
        [](const std::string& from, const std::string& to) { calls.push_back(from + " to " + to); });
    Step();

    // The frame finishes for everyone first. Then the whole old scene is deactivated before any of
    // it is destroyed, and the listener is called once the new objects are active. New has not
    // started, as that takes another step.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Frame", "Child.Frame", "B.Frame", "A.Deactivated", "Child.Deactivated",
                                         "B.Deactivated", "A.Destroyed", "Child.Destroyed", "B.Destroyed",
                                         "New.Created", "New.Activated", "Test to Next"));
    EXPECT_TRUE(kept);
}

}  // namespace
