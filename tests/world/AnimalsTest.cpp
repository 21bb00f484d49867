/*
 * Checks the animals along the line, from cows and hens on the track to ducks, birds and the
 * friendly engine. Most tests load one or a few templates, tap or trigger them, step time and
 * compare animator states, counters and positions. Others load a full journey because the animals
 * need the train or its stop. What lasts between visits, such as the next animal's index, the hour
 * and the chosen engine, lives in GameContext outside the scene, so some tests set it before
 * loading and put it back afterwards.
 */
#include <set>

#include "core/context/GameContext.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routines.h"
#include "support/JourneyTest.h"
#include "trains/stops/TrainStopCollider.h"
#include "world/animals/AnimatorSteps.h"
#include "world/animals/ChickenOnTrackInteraction.h"
#include "world/animals/CowOnTrackInteraction.h"
#include "world/animals/FieldAnimal.h"
#include "world/encounters/DorrowInteractable.h"
#include "world/encounters/StaticInteractableCharacterRespawn.h"
#include "world/wildlife/AnimalRespawnManager.h"
#include "world/wildlife/DuckPond.h"
#include "world/wildlife/FlyingInteractable.h"

namespace {

class AnimalsTest : public JourneyTest {
protected:
    void LoadAnimals(const std::string& objects) {
        App::Start("");
        LoadScene(objects);
        // One step lets the loaded objects get going before a test touches them.
        Step();
    }

    static AnimatorId Trigger(const char* name) { return name; }
};

TEST_F(AnimalsTest, EachVisitPutsTheNextAnimalOnTheLineFromTheStoredOne) {
    App::Start("");
    // Index 1 is the chicken. Three visits use 1, 2 and then 0 again, so the stored index ends
    // where it began, at 1.
    GameContext::AnimalOnTrackIndex = 1;
    std::string seen;
    for (int visit = 0; visit < 3; ++visit) {
        LoadScene(
            "- {name: Line, components: {AnimalOnTrackSpawner: {content: ., animalTemplates: "
            "[animals/cow-on-track, animals/chicken-on-track, animals/sheep-on-track]}}}\n");
        // The animal does not have to be there at once, but it must appear within a second.
        ASSERT_TRUE(StepUntil([] { return Find("Line").GetTransform().ChildCount() > 0; }, 1));
        seen += (*Find("Line").GetTransform().Children().begin()).GetObject().Name() + " ";
    }
    EXPECT_EQ(seen, "ChickenOnTrack SheepOnTrack CowOnTrack ");
    EXPECT_EQ(GameContext::AnimalOnTrackIndex, 1);
}

TEST_F(AnimalsTest, AFieldCowWalksAtMostFourTimesAndSleepsThroughTheEvening) {
    LoadAnimals("- {from: animals/field-cow}\n");
    InteractableCow& cow = *Find<InteractableCow>("Cow");
    // Twelve taps go well past the limit, so the count has to stop at four by itself. The pause
    // after each tap gives her time to finish what it started.
    for (int tap = 0; tap < 12; ++tap) {
        cow.OnTap();
        StepSeconds(2.1f);
    }
    EXPECT_EQ(cow.WalkAmount(), 4);
    EXPECT_THAT(cow.GetTransform().Position(), IsNear(Find("Helper").GetTransform().Position()));

    // The hour is set before loading, so that the new cow finds the evening already there.
    GameContext::DayTime.SetTimePeriod(TimePeriod::Evening);
    LoadAnimals("- {from: animals/field-cow}\n");
    // The first cow belonged to the scene just replaced, so the animal has to be looked up again.
    InteractableCow& sleeper = *Find<InteractableCow>("Cow");
    for (int tap = 0; tap < 6; ++tap) sleeper.OnTap();
    StepSeconds(0.5f);
    EXPECT_EQ(sleeper.WalkAmount(), 0);
    EXPECT_TRUE(Find<Animator>("Cow")->IsInState("Sleep"));
    // The hour would outlast this scene, so it is set back to morning.
    GameContext::DayTime.SetTimePeriod(TimePeriod::Morning);
}

TEST_F(AnimalsTest, AHensIdleLastsFiveSecondsOrFiveAndAHalfWithALookRound) {
    LoadAnimals("- {from: animals/chicken-on-track}\n");
    ChickenOnTrackInteraction& hen = *Find<ChickenOnTrackInteraction>("ChickenOnTrack");
    std::set<float> lengths;
    // No time is stepped; each call returns the length of the sequence it picked. Forty calls give
    // both lengths a chance to turn up, and any third length would spoil the comparison.
    for (int each = 0; each < 40; ++each) lengths.insert(hen.PlayIdleSequence());
    EXPECT_EQ(lengths, (std::set<float>{5, 5.5f}));
}

// Nothing in the game starts the track animals' calls for attention, so the routine they share is tried here on the
// real sheep.
TEST_F(AnimalsTest, ACallForAttentionActsEveryEightSecondsButNotWhileBusy) {
    LoadAnimals("- {from: animals/sheep-on-track}\n");
    const Ref<Animator> ewe = Find<Animator>("Ewe");
    bool busy = false;
    bool acting = false;
    // The routine watches `busy` and reports through `acting` by pointer, so both locals must live
    // as long as it is stepped.
    Routines::Get().Start(CallForAttention(ewe, &busy, &acting, "Shake", 1, "Idle_Standing"), &Find("SheepOnTrack"));
    StepSeconds(7.9f);
    EXPECT_FALSE(acting);
    // That makes 8.1 s in all, just past the eight-second mark. Another second later the act is
    // over.
    StepSeconds(0.2f);
    EXPECT_TRUE(acting);
    EXPECT_TRUE(ewe->IsInState("Shake"));
    StepSeconds(1);
    EXPECT_FALSE(acting);
    busy = true;
    // Ten busy seconds are longer than one whole interval, so a call that merely counted time
    // would show here.
    for (int check = 0; check < 20; ++check) {
        StepSeconds(0.5f);
        EXPECT_FALSE(acting);
    }
    busy = false;
    // Once she is free the next call comes within about one interval; the extra half second is
    // slack.
    EXPECT_TRUE(StepUntil([&] { return acting; }, 8.5f));
}

TEST_F(AnimalsTest, ATrackCowIgnoresTapsWhileSheWalksAndMoosOnceOff) {
    LoadAnimals("- {from: animals/cow-on-track}\n");
    CowOnTrackInteraction& cow = *Find<CowOnTrackInteraction>("Cow");
    Animator& body = *Find<Animator>("Body");
    int finished = 0;
    cow.Finished().AddListener({cow, [&] { ++finished; }});
    cow.Trigger();
    StepSeconds(0.5f);
    // This trigger comes in mid-walk. Had it started the walk afresh or counted again, the checks
    // 2.2 s after the first trigger would find her elsewhere or `finished` above 1.
    cow.Trigger();
    StepSeconds(1.7f);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(cow.GetTransform().Position(), IsNear(Find("Aside").GetTransform().Position()));
    EXPECT_TRUE(body.IsInState("Sleep"));
    // Now that she is off the track a trigger only makes her moo; the finish is not announced a
    // second time.
    cow.Trigger();
    Step();
    EXPECT_TRUE(body.IsInState("Moo"));
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimalsTest, WildCreaturesOfASizeTakeTurnsAndASpotThatNoneFitsStaysEmpty) {
    LoadAnimals(
        "- name: Wood\n"
        "  components:\n"
        "    AnimalRespawnManager:\n"
        "      groundAnimals: [animals/rabbit, animals/fox, animals/hedgehog]\n"
        "      onGroundRespawnPoints: [Small, Large]\n"
        "  children:\n"
        "    - {name: Small, components: {AnimalRespawnPoint: {sizeAllowed: [Small]}}}\n"
        "    - {name: Large, components: {AnimalRespawnPoint: {sizeAllowed: [Large]}}}\n");
    AnimalRespawnManager& wood = *Find<AnimalRespawnManager>("Wood");
    using Size = WildLifeAnimal::AnimalSize;
    std::string turns;
    // The fox is passed over because it is not small, so the two small animals alternate and the
    // third request starts over with the rabbit.
    for (int each = 0; each < 3; ++each) turns += wood.GetNextGroundAnimal(Size::Small)->Prototype().Name() + " ";
    EXPECT_EQ(turns, "Rabbit Hedgehog Rabbit ");
    EXPECT_EQ(wood.GetNextGroundAnimal(Size::Large), nullptr);

    wood.RespawnAnimals();
    EXPECT_EQ(Find("Small").GetTransform().ChildCount(), 1);
    // No animal of the list is large, so this spot is skipped and not filled with one of another
    // size.
    EXPECT_EQ(Find("Large").GetTransform().ChildCount(), 0);
    wood.DespawnAnimals();
    // The animal is counted as gone only after a step, not directly after the call.
    Step();
    EXPECT_EQ(Find("Small").GetTransform().ChildCount(), 0);
}

TEST_F(AnimalsTest, DorrowJumpsTwiceThenGetsDizzyAndIgnoresHurriedTaps) {
    LoadAnimals("- {from: animals/dorrow}\n");
    DorrowInteractable& dorrow = *Find<DorrowInteractable>("Dorrow");
    Animator& animator = *Find<Animator>("Dorrow");
    std::string counts;
    // The second tap, 0.5 s after the first, is ignored. The third comes 2.1 s after the first but
    // only 1.6 s after the ignored one and still counts, so the two seconds run from the last tap
    // that counted.
    for (const float wait : {0.5f, 1.6f, 2.1f, 2.1f}) {
        dorrow.Tap();
        Step();
        counts += std::to_string(dorrow.NumberOfTaps());
        StepSeconds(wait);
    }
    EXPECT_EQ(counts, "1123") << "the second tap came within two seconds";
    EXPECT_TRUE(animator.IsInState("Dizzy"));
    // Even 2.1 s after the third tap the count stands at 3; it returns to 0 during the next two
    // seconds.
    EXPECT_EQ(dorrow.NumberOfTaps(), 3);
    StepSeconds(2);
    EXPECT_EQ(dorrow.NumberOfTaps(), 0);
}

class PondTest : public JourneyTest {
protected:
    /// A pond by the line with two pieces of rubbish, nests for five ducklings and `swims` points in the water.
    DuckPond& LoadPond(int swims) {
        std::string points;
        // Gives a list such as `Swim0, Swim1`: the comma goes before each name but the first, so
        // no points at all gives an empty list.
        for (int each = 0; each < swims; ++each) points += fmt::format("{}Swim{}", each ? ", " : "", each);
        // Doubled braces come out of fmt as single ones, so the only place filled in is the list
        // of points.
        std::string objects = fmt::format(
            "- name: Pond\n  position: [20, 0, 5]\n  components:\n"
            "    DuckPond: {{trainStopCollider: Stop, duckTemplate: pond/duck, duckRespawnPosition: Nest, "
            "ducklingTemplate: pond/duckling, ducklingsRespawnPositions: [N1, N2, N3, N4, N5], pickableItemManager: "
            "., duckPondPosition: Middle, ducklingPondPositions: [{}]}}\n"
            "    PickableItemManager: {{respawnPositions: [T1, T2], itemsTemplates: [pond/can]}}\n"
            "  children:\n    - {{name: Stop, components: {{TrainStopCollider: {{}}}}}}\n"
            "    - {{name: Middle}}\n    - {{name: Nest}}\n    - {{name: T1, components: {{ItemRespawn: {{}}}}}}\n"
            "    - {{name: T2, components: {{ItemRespawn: {{}}}}}}\n",
            points);
        // The nests and swimming points continue the pond's list of children, so their indentation
        // must match the entries above. Their names must match those given to DuckPond.
        for (const char* nest : {"N1", "N2", "N3", "N4", "N5"}) objects += fmt::format("    - {{name: {}}}\n", nest);
        for (int each = 0; each < swims; ++each) objects += fmt::format("    - {{name: Swim{}}}\n", each);
        LoadJourney("", objects);
        StartJourney();
        return *Find<DuckPond>("Pond");
    }
};

TEST_F(PondTest, EveryClearingSendsTheDucksAndReleasesTheTrainEvenWithoutPointsLeft) {
    DuckPond& pond = LoadPond(5);
    const Ref<TrainStopCollider> stop = Find<TrainStopCollider>("Stop");
    // There are two pieces of rubbish, so the pond is clear after the second and not before.
    pond.OnTrashAddedToCart();
    EXPECT_FALSE(pond.IsPondClear());
    pond.OnTrashAddedToCart();
    EXPECT_TRUE(pond.IsPondClear());
    StepSeconds(1.7f);
    // The duck is in the water by 1.7 s, while the train's release is looked for two seconds
    // later.
    EXPECT_THAT(Find("Duck").GetTransform().Position(), IsNear(Find("Middle").GetTransform().Position()));
    StepSeconds(2);
    EXPECT_FALSE(stop->CanStopTrain);

    // Out and in again: there are no points left in the water, so the ducklings stay where they swim.
    stop->ResetStopCollider();
    // Taking one piece out and putting it back clears the pond a second time. The five ducklings
    // used up the five points on the first clearing, and the train must be let go all the same.
    pond.OnTrashRemovedFromCart();
    pond.OnTrashAddedToCart();
    StepSeconds(4);
    EXPECT_FALSE(stop->CanStopTrain);
    EXPECT_EQ(pond.GetPondPosition(), nullptr);
}

TEST_F(AnimalsTest, ACreatureFliesToTheEngineOnceAndStaysHomeWhenItIsFull) {
    std::string birds;
    for (int each = 0; each < 3; ++each)
        birds += fmt::format(
            "- {{from: animals/bird, name: Perch{0}, position: [{1}, 0, 0], children: [{{name: Bird, "
            "components: {{FlyingInteractable: {{shouldFlyAwayAfterSeconds: false}}}}}}]}}\n",
            each, 6 + each);
    LoadJourney("", birds);
    StartJourney();
    std::vector<Ref<FlyingInteractable>> flyers;
    for (int each = 0; each < 3; ++each) flyers.push_back(Find<FlyingInteractable>(fmt::format("Perch{}/Bird", each)));
    for (const auto& flyer : flyers) {
        flyer->Trigger();
        // The second trigger must not claim another perch, or one bird could use up both places.
        flyer->Trigger();
    }
    StepSeconds(3);
    using State = FlyingInteractable::FlyingState;
    int perched = 0;
    for (const auto& flyer : flyers) {
        // The bird that found no perch must be idle too, not stuck on the way.
        EXPECT_EQ(flyer->CurrentState(), State::Idle);
        // Perches on the engine are told apart by the length of the parent's name: PerchHead has 9
        // letters, while Home has 4 and does not count.
        perched += flyer->GetTransform().Parent()->GetObject().Name().size() > 6 ? 1 : 0;  // PerchHead, PerchAir
    }
    EXPECT_EQ(perched, 2) << "the engine has two small perches";

    flyers[0]->OnTap();
    // A tap on a resting bird sets it flying at once, without a step.
    EXPECT_EQ(flyers[0]->CurrentState(), State::Loop);
    flyers[0]->FlyBackToInitialPos();
    StepSeconds(3);
    EXPECT_EQ(flyers[0]->CurrentState(), State::Idle);
    EXPECT_EQ(flyers[0]->GetTransform().Parent()->GetObject().Name(), "Home");
}

TEST_F(AnimalsTest, TheFriendByTheLineIsNeverTheChildsOwnEngine) {
    const auto friendFor = [&](const char* character) {
        // Passing no character leaves the selection untouched, so that call has to come before any
        // engine is chosen.
        if (character) GameContext::SetSelectedCharacter(RequireAsset<CharacterData>(character));
        LoadJourney("",
                    "- {name: Friend, position: [10, 0, 5], components: {StaticInteractableCharacterRespawn: "
                    "{charactersTemplates: [engines/tansy, engines/brassick]}}}\n");
        StepSeconds(0.3f);
        return Find<StaticInteractableCharacterRespawn>("Friend")->RespawnedCharacter()->GetObject().Name();
    };
    EXPECT_EQ(friendFor(nullptr), "Tansy") << "the first, with no engine chosen";
    // Tansy is now the child's own engine, so the second template must be taken. Repeating the
    // load would show a choice that varied from one to the next.
    for (int run = 0; run < 4; ++run) EXPECT_EQ(friendFor("characters/tansy"), "Brassick");
    // The selection would outlast this scene, so it is cleared again.
    GameContext::SetSelectedCharacter(nullptr);
}

}  // namespace
