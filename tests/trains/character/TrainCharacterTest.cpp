/*
 * Puts an engine on rails, or in one case loads a bare steam scene, and steps simulated time to
 * check how the engine reacts to control, sound, touch and spawning. Each test acts on the engine
 * or the train under it, lets a chosen stretch of time pass, and then reads speed, distance,
 * animator flags or child counts. Nothing moves between steps, so the lengths of the waits are
 * part of what is tested.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "support/EngineOnRailsTest.h"
#include "trains/character/TrainSpawner.h"
#include "world/trackside/ItemSpawnerController.h"
#include "world/wildlife/InteractableLandPoint.h"

namespace {

using TrainCharacterTest = EngineOnRailsTest;

TEST_F(TrainCharacterTest, TakingControlFreezesItOrLetsItRollOn) {
    PutOnRails();
    train->HandleGoButtonPressed();
    engine->ToggleTrainInput(false);
    StepSeconds(0.5f);
    // The button press is not followed by a step before input is taken away, so the engine has had
    // no time to leave its starting distance of 20.
    EXPECT_NEAR(engine->DistanceTraveled(), 20, 1e-3);

    engine->ToggleTrainInput(true);
    engine->ToggleTrainInputWithoutHold(false);
    StepSeconds(2);
    // Distance has grown while the speed is 0 again: without the hold the engine rolls on and
    // comes to rest by itself within the two seconds.
    EXPECT_GT(engine->DistanceTraveled(), 20.5f);
    EXPECT_EQ(engine->CurrentSpeed(), 0);
}

TEST_F(TrainCharacterTest, ShowsSettingOffOnlyOnceInAWhile) {
    PutOnRails();
    // The flag is read before the three-second wait. Calls therefore begin a little over 3 s
    // apart: the second comes too soon to be shown, while the third, over 6 s after the first, is
    // shown again.
    const auto showsStart = [&] {
        engine->SetCurrentSpeed(3);
        Step(3);
        const bool isShown = engine->GetAnimator()->GetBool("StartedMoving");
        StepSeconds(3);
        return isShown;
    };
    EXPECT_TRUE(showsStart());
    EXPECT_FALSE(showsStart());
    EXPECT_TRUE(showsStart());
}

TEST_F(TrainCharacterTest, GivesEachLandingPointOnce) {
    PutOnRails();
    EXPECT_EQ(engine->GetInteractableLandingPoint(FlyingSize::Large)->Name(), "PerchRoof");
    EXPECT_FALSE(engine->GetInteractableLandingPoint(FlyingSize::Large));
    // Both calls sit in one macro and may run in either order, which does not matter because the
    // results are compared only with each other. They use up the small places, so the next request
    // comes back empty.
    EXPECT_NE(engine->GetInteractableLandingPoint(FlyingSize::Small),
              engine->GetInteractableLandingPoint(FlyingSize::Small));
    EXPECT_FALSE(engine->GetInteractableLandingPoint(FlyingSize::Small));
}

TEST_F(TrainCharacterTest, KeepsTheHandWhileItVanishes) {
    PutOnRails();
    engine->SkyFiveAppear(true);
    engine->SkyFiveAppear(false);
    StepSeconds(0.2f);
    EXPECT_TRUE(engine->SkyFiveHand()->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(engine->SkyFiveHand()->IsActiveSelf());
}

TEST_F(TrainCharacterTest, ATapShakesOffItsLeaves) {
    PutOnRails("- {from: input/touch}\n");
    engine->GetComponent<ItemSpawnerController>()->TryInitializeItems();
    // A leaf may settle on the head or on the roof, so both places are added up.
    const auto worn = [] {
        return Find("LeavesOnHead").GetTransform().ChildCount() + Find("LeavesOnRoof").GetTransform().ChildCount();
    };
    ASSERT_TRUE(StepUntil([&] { return worn() == 1; }));
    Tap("/Engine");
    Step();
    EXPECT_EQ(worn(), 0);
}

TEST_F(TrainCharacterTest, OnlySubscribedEnginesDanceAndLateListenersHearOfAll) {
    PutOnRails(
        "- {name: Hub, components: {TrainSpawner: {}, JourneyExpressionController: {}, "
        "JourneyExpressionControllerInstaller: {}}}\n");
    const auto spawner = Find<TrainSpawner>("Hub");
    const auto dancer = spawner->SpawnTrain(RequireAsset<CharacterData>("characters/tansy"), nullptr, true);
    const auto onlooker = spawner->SpawnTrain(RequireAsset<CharacterData>("characters/osgrin"), nullptr, false);
    int announced = 0;
    // The subscription comes after both spawns and no step follows, so the count of 2 can come
    // only from past spawns being announced again to a late listener.
    spawner->trainSpawned.Subscribe({spawner, [&](const Ref<SceneObject>&) { ++announced; }});
    EXPECT_EQ(announced, 2);

    Find<JourneyExpressionController>("Hub")->ChangeExpression(ExpressionRequest::Dancing);
    EXPECT_TRUE(dancer->GetAnimator()->GetBool("Dancing"));
    EXPECT_FALSE(onlooker->GetAnimator()->GetBool("Dancing"));
    Find<JourneyExpressionController>("Hub")->ChangeExpression(ExpressionRequest::Default);
    EXPECT_FALSE(dancer->GetAnimator()->GetBool("Dancing"));
}

TEST_F(TrainCharacterTest, IsHeardRunningAndSlidingButNotStanding) {
    PutOnRails();
    const auto sources = engine->GetComponents<AudioSource>();
    // The two sounds are told apart by component order alone: running first, sliding second.
    const AudioSource &running = *sources.at(0), &sliding = *sources.at(1);
    EXPECT_FALSE(running.IsPlaying());
    train->HandleGoButtonPressed();
    StepSeconds(5);
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_NEAR(running.pitch, 1, 0.05);
    EXPECT_FALSE(sliding.IsPlaying());

    train->HandleGoButtonReleased();
    train->HandleBreakButtonPressed();
    Step(5);
    EXPECT_TRUE(sliding.IsPlaying());
    // Five steps into braking the engine still moves, so both sounds are audible and their volumes
    // can be compared. A second later it stands and both are silent.
    EXPECT_FLOAT_EQ(sliding.volume, 2 * running.volume);
    StepSeconds(1);
    EXPECT_FALSE(running.IsPlaying() || sliding.IsPlaying());
}

TEST_F(TrainCharacterTest, SteamIsPuffedAtItsRateFromItsPool) {
    LoadScene(
        "- {name: Steam, components: {SteamEmitter: {spriteFront: steam/puff}}}\n"
        "- {name: Dry, components: {SteamShapeEmitter: {maxParticles: 0}}}\n");
    // Each puff has two sprites, a front and its shadow, hence the factor 2 in the counts below.
    // Dry, with room for no particles, is merely stepped along.
    const auto sprites = Find("Steam").GetComponentsInChildren<SpriteRenderer>();
    const auto shown = [&] { return std::ranges::count_if(sprites, [](auto each) { return each->IsEnabled(); }); };
    // One long step has to produce all the puffs due in it. The counts fit one puff every 0.1 s:
    // two by 0.25 s, three by 0.31 s.
    Step(1, 0.25f);
    EXPECT_EQ(shown(), 2 * 2);
    Step(1, 0.06f);
    EXPECT_EQ(shown(), 2 * 3);
    StepSeconds(0.5f);
    const SpriteRenderer &firstFront = *sprites.at(2), &firstShadow = *sprites.at(3);
    EXPECT_EQ(firstFront.GetColor().a, 1);
    EXPECT_LT(firstShadow.GetColor().a, 0.95f);
    EXPECT_GT(firstFront.GetTransform().Position().y, 0.8f);
    StepSeconds(0.6f);
    // About 1.41 s have passed in all. The sprite is switched off rather than destroyed, so the
    // reference can still be read.
    EXPECT_FALSE(firstFront.IsEnabled());
}

}  // namespace
