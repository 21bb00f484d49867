/*
 * Runs passengers, steered agents, spoken numbers and seasonal decoration inside loaded scenes and
 * checks what they end up doing. Most tests describe a scene as text, start it, call a component
 * directly, then step frames, because states, contacts and movement need frames to advance. The
 * time stepped between two checks is therefore part of each test: it brackets the moment at which
 * something may happen. LoadGirl gives several tests the same passenger on her own floor, and
 * StatesAsTheTrainCallsTwice turns her behaviour over time into a list that can be counted and
 * compared.
 */
#include "engine/audio/Audio.h"
#include "engine/content/TermTable.h"
#include "engine/ui/graphics/Image.h"
#include "support/JourneyTest.h"
#include "world/passengers/HumanCollisionHandler.h"
#include "world/passengers/NavmeshAiAgent.h"
#include "world/steering/SteeredAiAgent.h"
#include "world/voices/LocalizedNumberAudio.h"

namespace {

class PassengersTest : public JourneyTest {
protected:
    /// A girl on a floor well away from the train. `components` are more of hers.
    Human& LoadGirl(const std::string& components = "", const std::string& objects = "") {
        // The box is 1 high around y 0.29, so its top is at 0.79, the height at which the
        // passengers are placed. `components` lands inside the girl's braces and must be written
        // as bare entries parted by commas, while `objects` is appended as whole list items after
        // her.
        LoadJourney("",
                    "- {name: Floor, layer: Ground, position: [30, 0.29, 30], components: {BoxCollider: {size: [20, 1, "
                    "20]}, NavMeshSurface: {}}}\n"
                    "- {from: passengers/girl, position: [30, 0.79, 30], components: {" +
                        components + "}}\n" + objects);
        StartJourney();
        return *Find<Human>("Girl");
    }

    /// What the passenger does, state by state, while the train comes, stands for 5 s, goes, and stands and goes again.
    std::vector<std::string> StatesAsTheTrainCallsTwice(const Human& human) {
        // The list outlives each call of `watch`, so a state that lasts from one phase into the
        // next is not entered twice.
        std::vector<std::string> states;
        // Reads the state before each frame and notes it when it differs from the last one noted.
        // Idle, Idle, Cheering, Idle becomes three entries, so counting a name tells how often
        // that state was entered, not how long it lasted.
        const auto watch = [&](float seconds) {
            for (float time = 0; time < seconds; time += 1 / 60.0f, Step()) {
                // The state is read through reflection by its field name, so renaming that field
                // in Human breaks this lookup at run time, not when compiling.
                const std::string state = TypeInfo::Of(human).FindField("currentState")->Get(human).AsText();
                if (states.empty() || states.back() != state) states.push_back(state);
            }
        };
        // Each round drives for 1.2 s and then brakes for the standing time. The second drive is
        // what takes the train away after its 5 s stop, and the last sample falls just before the
        // brake is released for the second time.
        for (const float standing : {5.0f, 1.0f}) {
            Train().HandleGoButtonPressed();
            watch(1.2f);
            Train().HandleGoButtonReleased();
            Train().HandleBreakButtonPressed();
            watch(standing);
            Train().HandleBreakButtonReleased();
        }
        return states;
    }
};

TEST_F(PassengersTest, APassengerByTheLineCheersAStopAndWavesTheTrainOffOnceAVisit) {
    // The verge is 1 high around y -0.5, so its top is at 0, which matches the girl's position and
    // her groundLevel.
    LoadJourney(
        "",
        "- {name: Verge, layer: Ground, position: [14, -0.5, 4], components: {BoxCollider: {size: [6, 1, 3]}}}\n"
        "- {from: passengers/girl, position: [14, 0, 4], components: {Human: {groundLevel: 0}}}\n");
    StartJourney();
    const std::vector<std::string> states = StatesAsTheTrainCallsTwice(*Find<Human>("Girl"));
    EXPECT_EQ(std::ranges::count(states, "CheeringState"), 1) << fmt::format("{}", fmt::join(states, " "));
    EXPECT_EQ(std::ranges::count(states, "WaveFarewellState"), 1) << fmt::format("{}", fmt::join(states, " "));
    // Compares places in the list. A missing cheer would give the end of the list and fail here; a
    // missing wave would pass, which is why the counts above are needed as well.
    EXPECT_LT(std::ranges::find(states, "CheeringState"), std::ranges::find(states, "WaveFarewellState"));
    EXPECT_EQ(states.back(), "IdleState") << "not waving again as the train goes a second time";
}

// The cheer has to end between 1.2 s and 1.6 s after it starts: at the first check nothing queued
// has run, at the second both actions have, in the order they were queued. A turn asked for
// meanwhile is refused with false and not queued.
TEST_F(PassengersTest, QueuedActionsAndTurnsWaitForTheEndOfACheer) {
    Human& girl = LoadGirl();
    std::string done;
    girl.Cheer();
    girl.WhenIdle({girl, [&] { done += "a"; }});
    girl.WhenIdle({girl, [&] { done += "b"; }});
    EXPECT_FALSE(girl.TurnTo(Engine().GetTransform(), nullptr));
    StepSeconds(1.2f);
    EXPECT_EQ(done, "");
    StepSeconds(0.4f);
    EXPECT_EQ(done, "ab");

    // The girl is idle again, so the turn is accepted and its callback runs at the end. Starting a
    // cheer from inside that callback must neither undo the turn nor run the callback twice.
    EXPECT_TRUE(girl.TurnTo(Engine().GetTransform(), {girl, [&] { done += "c", girl.Cheer(); }}));
    StepSeconds(2.2f);
    EXPECT_EQ(done, "abc");
    // The girl stands at x 30, z 30. Facing an engine at the origin would give a forward z of
    // about -0.71, so -0.6 leaves some room for where the engine really stands.
    EXPECT_LT(girl.GetTransform().Forward().z, -0.6f);
}

TEST_F(PassengersTest, AStateWithoutARecordHandsOverAtOnce) {
    // With the list emptied, the cheer has no record to take its length from. One frame must then
    // be enough to end it, where the usual cheer lasts more than a second.
    Human& girl = LoadGirl("HumanAnimator: {animatorStates: []}");
    girl.Cheer();
    Step();
    EXPECT_TRUE(girl.IsIdle());
}

TEST_F(PassengersTest, NobodysHandIsASeat) {
    // The boy stands 3 away, so there is a second passenger whose hand could be mistaken for a
    // place to sit. The count has to stay at 2 with him there.
    Human& girl = LoadGirl("", "- {from: passengers/boy, position: [33, 0.79, 30]}\n");
    EXPECT_EQ(girl.AttachPoints().size(), 2u) << "the cart's two seats";
}

TEST_F(PassengersTest, ASavedPairOfGlovesComesBackAsOnePairAndLeavesAsOne) {
    Human& girl = LoadGirl();
    // Asking twice for the gloves must end in two items, not four. The scarf with index 99 adds
    // nothing, so the total stays at 2.
    for (int glove = 0; glove < 2; ++glove) girl.RespawnClothingItem(HumanClothing::ClothingType::Gloves, 1);
    girl.RespawnClothingItem(HumanClothing::ClothingType::Scarf, 99);
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(girl.GetClothingItems().size(), 2u);
    girl.GetClothingItems().front()->Detach();
    EXPECT_TRUE(girl.GetClothingItems().empty());
}

TEST_F(PassengersTest, TheNavigationAgentWalksToItsTarget) {
    Human& girl = LoadGirl("NavMeshAgent: {speed: 3.5}, NavmeshAiAgent: {Behavior: Arrive, SeekTarget: /Goal}",
                           "- {name: Goal, position: [35, 0.79, 30]}\n");
    // The test calls UpdateBehavior itself, once before each frame. At speed 3.5 the 5 units to
    // the goal take about 1.4 s, well within 240 frames of a sixtieth of a second.
    for (int frame = 0; frame < 240; ++frame, Step()) Find<NavmeshAiAgent>("Girl")->UpdateBehavior();
    EXPECT_NEAR(girl.GetTransform().Position().x, 35, 0.5);
}

TEST_F(PassengersTest, APassengerHearsOfACrowdingOneOnceItIsIdleAndOnlyIfThatOneStayed) {
    Human& girl = LoadGirl("", "- {from: passengers/boy, position: [35, 0.79, 30]}\n");
    Human& boy = *Find<Human>("Boy");
    HumanCollisionHandler& feelings = *Find<HumanCollisionHandler>("Girl");
    std::vector<std::string> crowders;
    feelings.OnHumanCollision.AddListener({girl, [&](Ref<Human> other) { crowders.push_back(other->Name()); }});

    // The boy comes within 0.3 while the cheer is running. Nothing is reported at 0.5 s, and at
    // 1.7 s, with the cheer over, he is reported once.
    girl.Cheer();
    boy.GetTransform().SetPosition({30.3f, 0.79f, 30});
    StepSeconds(0.5f);
    EXPECT_TRUE(crowders.empty()) << "not while she cheers";
    StepSeconds(1.2f);
    EXPECT_EQ(crowders, std::vector<std::string>{"Boy"});

    girl.Cheer();
    // He has to step away first, so that his return 0.2 s later is a new approach during the
    // second cheer. He leaves again at 0.4 s, long before the cheer ends, and must not be reported
    // then.
    boy.GetTransform().SetPosition({35, 0.79f, 30});
    StepSeconds(0.2f);
    boy.GetTransform().SetPosition({30.3f, 0.79f, 30});
    StepSeconds(0.2f);
    boy.GetTransform().SetPosition({35, 0.79f, 30});
    StepSeconds(1.5f);
    EXPECT_EQ(crowders.size(), 1u) << "he left before she was idle";

    // The girl is idle by now and the boy stays close, which was enough for a report before, so it
    // is the flag that keeps the count at 1.
    feelings.ShouldIgnoreCollisions = true;
    boy.GetTransform().SetPosition({30.3f, 0.79f, 30});
    StepSeconds(0.5f);
    EXPECT_EQ(crowders.size(), 1u);
}

TEST_F(PassengersTest, TheNavigationAgentFleesWhatIsNearAndOnlyWandersWhenItIsFar) {
    Human& girl = LoadGirl("NavMeshAgent: {speed: 3.5}, NavmeshAiAgent: {Behavior: Flee, FleeTarget: /Fox}",
                           "- {name: Fox, position: [32, 0.79, 30]}\n");
    NavmeshAiAgent& agent = *Find<NavmeshAiAgent>("Girl");
    for (int frame = 0; frame < 60; ++frame, Step()) agent.UpdateBehavior();
    EXPECT_LT(girl.GetTransform().Position().x, 29) << "away from the fox";
    // One more update with no frame after it: the height must hold straight after the agent has
    // moved her, before anything else could settle her on the floor.
    agent.UpdateBehavior();
    EXPECT_NEAR(girl.GetTransform().Position().y, 0.79f, 0.01f) << "on its ground";

    // The fox goes from 2 away at the start to about 50 away, so this part tests wandering rather
    // than fleeing.
    Find("Fox").GetTransform().SetPosition({80, 0.79f, 30});
    const Vec3 before = girl.GetTransform().Position();
    for (int frame = 0; frame < 240; ++frame, Step()) agent.UpdateBehavior();
    EXPECT_LT(Distance(girl.GetTransform().Position(), before), 15) << "it wanders within reach of where it was";
    EXPECT_GT(Distance(girl.GetTransform().Position(), before), 0.1f) << "but it does wander";

    // Teardown switches the navigation agent off, and it may come back only when the girl stands
    // on ground. She is put at x 30, z 30, over the middle of the floor, so that she has something
    // to land on wherever she had wandered.
    agent.Teardown();
    EXPECT_FALSE(agent.Agent()->IsEnabled());
    girl.GetTransform().SetPosition({30, 3, 30});
    Step();
    EXPECT_FALSE(agent.Agent()->IsEnabled()) << "in the air";
    StepSeconds(1);
    EXPECT_TRUE(agent.Agent()->IsEnabled()) << "once it stands again";
}

TEST_F(PassengersTest, ASteeredAgentFollowsItsTargetToTheEdgeOfItsBounds) {
    LoadJourney("",
                "- {name: Pen, components: {AgentBounds: {}}}\n- {name: Goal, position: [9, 0, 0]}\n"
                "- {name: Pig, components: {SteeredAiAgent: {Bounds: /Pen, Behavior: Seek, SeekTarget: /Goal}}}\n");
    // The goal at x 9 lies outside the pen, whose size is left at its default. The pig must come
    // to rest between 1.99 and 2.51 instead of following the goal out.
    for (int frame = 0; frame < 120; ++frame) Step(), Find<SteeredAiAgent>("Pig")->UpdateBehavior();
    EXPECT_NEAR(Find("Pig").GetTransform().Position().x, 2.25, 0.26);
}

TEST_F(PassengersTest, NumbersAreLoadedInEveryLanguage) {
    App::Start("");
    for (const std::string& language : TermTable::EnabledLanguages()) {
        // The language is set before the scene is loaded, so that each snowman is created under
        // the language being tested.
        TermTable::SetLanguage(language);
        LoadScene("- {name: Camera, tag: MainCamera, components: {Camera: {}}}\n- {from: props/snowman}");
        StepSeconds(0.3f);
        // Number 11 goes first, while the source is silent. After number 10 the same source would
        // be playing, and the check for silence would prove nothing.
        Find<LocalizedNumberAudio>("Snowman")->PlayNumberLocalizedSound(11);
        EXPECT_FALSE(Find<AudioSource>("Snowman")->IsPlaying());
        Find<LocalizedNumberAudio>("Snowman")->PlayNumberLocalizedSound(10);
        EXPECT_TRUE(Find<AudioSource>("Snowman")->IsPlaying()) << language;
    }
}

TEST_F(PassengersTest, NumbersFallBackToEnglishOnlyOnce) {
    // Each table holds a single recording: two in few/en, one in few/English. Number 1 must still
    // be heard, and loading the pair may log just one failure, which is taken from the log here.
    AddData("few/en", "{type: LocalizedNumbers, audios: [cgv_vo_number_en_two]}");
    AddData("few/English", "{type: LocalizedNumbers, audios: [cgv_vo_number_en_one]}");
    LoadJourney(
        "",
        "- {from: props/snowman, components: {LocalizedNumberAudio: {numbersScriptedObjs: [few/en, few/English]}}}\n");
    StartJourney();
    EXPECT_EQ(log.TakeFailures().size(), 1u);
    Find<LocalizedNumberAudio>("Snowman")->PlayNumberLocalizedSound(1);
    EXPECT_TRUE(Find<AudioSource>("Snowman")->IsPlaying());
}

TEST_F(PassengersTest, AForcedSeasonSwapsPicturesAndRingsItsBellsUntilSwitchedOff) {
    LoadJourney("",
                "- {name: Setter, components: {SeasonSetter: {forceSeason: true, season: Christmas}}}\n"
                "- {name: Swap, components: {SeasonImageSwapController: {seasonRequirement: seasons/christmas, "
                "seasonalSprite: [ui/icons/play], seasonalOriginalImagePoints: [HomeButton/Face/Icon]}}}\n");
    StartJourney();
    EXPECT_EQ(Find<Image>("HomeButton/Face/Icon")->GetSprite()->Name(), "play");
    EXPECT_TRUE(Audio::Get().IsPlaying("cgv_sfx_christmas_bells_loop"));
    // The bells belong to an object of their own. Switching it off must end the loop within a
    // second, although the season is still forced.
    Find("SleighBells").SetActive(false);
    StepSeconds(1);
    EXPECT_FALSE(Audio::Get().IsPlaying("cgv_sfx_christmas_bells_loop"));
}

}  // namespace
