/*
 * Loads roadside objects into a test journey, triggers them as a touch would, and checks the
 * events, sounds and movement that follow. The pattern is shared: Load starts the journey, Listen
 * records a named event, Trigger sets the object off, and TakeHeard returns what was recorded
 * since it was last called. Listeners must be added before the trigger, as some events fire during
 * the call itself. Where behaviour depends on the time of day or the direction of the journey,
 * that is set before loading.
 */
#include "core/context/GameContext.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "support/JourneyTest.h"
#include "trains/carts/Cart.h"
#include "world/interactions/AnimatorInteractions.h"
#include "world/interactions/BirdInteractions.h"
#include "world/interactions/GrowInteractions.h"
#include "world/interactions/IncidentalsUtteranceManager.h"
#include "world/interactions/LanternInteractions.h"
#include "world/interactions/OpenCartDoorAutomaticTimeout.h"
#include "world/interactions/SceneInteractions.h"

namespace {

class SceneInteractionsTest : public JourneyTest {
protected:
    /// A journey with these objects, well away from the line, started.
    void Load(const std::string& objects) {
        LoadJourney("", objects);
        StartJourney();
    }

    // The result is dereferenced without a check, so the path must name an object that has the
    // component. T may also be a base such as InteractionBase, which lets a test trigger and
    // listen without naming the concrete type.
    template <class T>
    T& Get(std::string_view path) {
        return *Find<T>(path);
    }
};

TEST_F(SceneInteractionsTest, AGrowingPlantStopsAtItsLargestSizeButStillBouncesAndSounds) {
    Load(
        "- {name: Cactus, from: lineside/cactus, position: [0, 0, 30], components: {TouchableAndGrowObjectInteraction: "
        "{startingScale: 1, maxScale: 1.5, scaleIncrement: 0.2, maxAudioStage: 2}}}\n");
    auto& cactus = Get<TouchableAndGrowObjectInteraction>("Cactus");
    Listen(cactus.Started(), "started");
    // Growth of 0.2 from 1 gives 1.2, then 1.4; the third step would give 1.6 and is cut to
    // maxScale 1.5, as is the fourth. The sound follows the step number up to maxAudioStage, so it
    // stays at the second one.
    const struct {
        float scale;
        std::string sound;
    } steps[] = {{1.2f, "cgv_sfx_j1_cactus_incidental_grow_01"},
                 {1.4f, "cgv_sfx_j1_cactus_incidental_grow_02"},
                 {1.5f, "cgv_sfx_j1_cactus_incidental_grow_02"},
                 {1.5f, "cgv_sfx_j1_cactus_incidental_grow_02"}};
    for (const auto& step : steps) {
        // The last three steps expect the same sound. Without this, one left over from the step
        // before could satisfy the check.
        Audio::Get().StopAllAt(cactus.GetTransform());
        cactus.Trigger();
        EXPECT_TRUE(Audio::Get().IsPlayingAt(step.sound, cactus.GetTransform())) << step.sound;
        // 0.15 s falls inside the bounce, when the plant is larger than its new size; by 0.65 s it
        // has settled on it.
        StepSeconds(0.15f);
        EXPECT_GT(cactus.GetTransform().LocalScale().x, step.scale) << "swelling past its size";
        StepSeconds(0.5f);
        EXPECT_NEAR(cactus.GetTransform().LocalScale().y, step.scale, 1e-4f);
    }
    // All four triggers count as starts, including the two that end at the largest size.
    EXPECT_EQ(TakeHeard().size(), 4u);
}

TEST_F(SceneInteractionsTest, InTheEveningSleepersYawnInsteadOfGrowingOrFlying) {
    // Set before loading, so that the objects are asleep from the beginning, which the checks on
    // the Zzz particles and the Sleep state confirm before any touch.
    GameContext::DayTime.SetTimePeriod(TimePeriod::Evening);
    Load(
        "- {name: Flower, from: lineside/flower, position: [0, 0, 30]}\n"
        "- {name: Bird, from: lineside/bird, position: [4, 0, 30], components: {FlyAwayObjectInteraction: "
        "{AwayPosition: [4, 10, 30]}}}\n");
    EXPECT_TRUE(Find<ParticleSystem>("Bird/Zzz")->IsEmitting());
    EXPECT_TRUE(Get<Animator>("Bird").IsInState("Sleep"));
    for (const char* name : {"Flower", "Bird"}) Listen(Get<InteractionBase>(name).Started(), name);
    // Three touches a second apart would be enough to show a growing plant or a departing bird.
    // Neither may report a start; the yawn is the whole answer.
    for (int tap = 0; tap < 3; ++tap) {
        Get<InteractionBase>("Flower").Trigger();
        Get<InteractionBase>("Bird").Trigger();
        StepSeconds(1);
    }
    EXPECT_EQ(TakeHeard(), Heard{});
    EXPECT_TRUE(Audio::Get().IsPlaying("cgv_sfx_animal_yawn"));
    EXPECT_FALSE(Find<ParticleSystem>("Bird/Zzz")->IsEmitting());
    // AwayPosition is 10 higher, so a height still at 0 shows that the bird never set off.
    EXPECT_NEAR(Find("Bird").GetTransform().Position().y, 0, 1e-4f);
    EXPECT_NEAR(Find("Flower").GetTransform().LocalScale().y, 1, 1e-4f);
}

TEST_F(SceneInteractionsTest, OneTouchedBirdSendsTheFlockOffOneByOne) {
    Load("- {from: lineside/bird-flock, position: [0, 0, 30]}\n");
    EXPECT_TRUE(Audio::Get().IsPlaying(TemporaryBirdManager::SongSound));
    for (const char* bird : {"Bird1", "Bird2", "Bird3", "Bird4"}) Listen(Get<InteractionBase>(bird).Started(), bird);
    Get<InteractionBase>("Bird3").Trigger();
    StepSeconds(0.3f);
    // The flock hears the first start before the test does, and sets off the first bird at once.
    EXPECT_EQ(TakeHeard(), (Heard{"Bird1", "Bird3", "Bird2", "Bird3", "Bird4"}));
    EXPECT_FALSE(Audio::Get().IsPlaying(TemporaryBirdManager::SongSound));
    // The flock has already been sent off, so this start is heard for Bird1 alone. The 3 s that
    // follow are long enough for all four to fly out and be switched off.
    Get<InteractionBase>("Bird1").Trigger();
    StepSeconds(3);
    EXPECT_EQ(TakeHeard(), Heard{"Bird1"}) << "a later start sets off nothing more";
    for (const char* bird : {"Bird1", "Bird2", "Bird3", "Bird4"}) EXPECT_FALSE(Find(bird).IsActiveSelf()) << bird;
}

TEST_F(SceneInteractionsTest, TheEngineSpeaksOnTheFirstIncidentalAndThenOnEveryThird) {
    Load(
        "- {name: Lamp, from: lineside/lamp, position: [0, 0, 30]}\n"
        "- name: Remarks\n"
        "  components: {MultipleClickableIncidentalsUtteranceManager: {incidentalsList: [Lamp], utteranceList: "
        "[Wow, Yaay], numberOfClicks: 3}}\n");
    auto& manager = Get<MultipleClickableIncidentalsUtteranceManager>("Remarks");
    std::string spoken;
    // The remark is made inside Trigger, so its x is written before the dot for the same start.
    // Starts 1, 4 and 7 speak, which gives x...x...x. for seven starts.
    manager.Started().AddListener(Unowned([&] { spoken += "x"; }));
    for (int start = 1; start <= 7; ++start) {
        Get<InteractionBase>("Lamp").Trigger();
        spoken += ".";
    }
    EXPECT_EQ(spoken, "x...x...x.");
}

TEST_F(SceneInteractionsTest, OnACooldownTheEngineSpeaksAtMostOnceInAWhile) {
    Load(
        "- {name: Lamp, from: lineside/lamp, position: [0, 0, 30]}\n"
        "- name: Remarks\n"
        "  components: {MultipleClickableIncidentalsUtteranceManager: {incidentalsList: [Lamp], utteranceList: "
        "[Wow], cooldownSeconds: 2}}\n");
    int spoken = 0;
    Get<InteractionBase>("Remarks").Started().AddListener(Unowned([&] { ++spoken; }));
    // The lamp is triggered at 0, 1, 2, 3 and 4 s. With a cooldown of 2 s the remarks come at 0, 2
    // and 4, which makes three.
    for (int second = 0; second < 5; ++second) {
        Get<InteractionBase>("Lamp").Trigger();
        StepSeconds(1);
    }
    EXPECT_EQ(spoken, 3);
}

TEST_F(SceneInteractionsTest, TheDoorCycleRunsOnceHowEverOftenItIsStartedAndStartsAfreshAfterAStop) {
    Load("- {name: Doors, components: {OpenCartDoorAutomaticTimeout: {}}}\n");
    auto& doors = Get<OpenCartDoorAutomaticTimeout>("Doors");
    // The gate is read from the animator of the train's first cart. The Doors object has no gate
    // of its own; it finds the cart and drives it.
    Animator& cart = *Director().GetFirstCart()->GetComponent<Animator>();
    doors.ActivateDoors();
    // The second call must not start a second cycle. The gate opens at about 1 s, is closed by 2.2
    // s, is still closed at 9.8 s and is open again at 10.2 s.
    doors.ActivateDoors();
    StepSeconds(0.9f);
    EXPECT_FALSE(cart.GetBool("gateOpen")) << "a second to find the cart";
    StepSeconds(0.3f);
    EXPECT_TRUE(cart.GetBool("gateOpen"));
    StepSeconds(1);
    EXPECT_FALSE(cart.GetBool("gateOpen"));
    StepSeconds(7.6f);
    EXPECT_FALSE(cart.GetBool("gateOpen"));
    StepSeconds(0.4f);
    EXPECT_TRUE(cart.GetBool("gateOpen")) << "open one second in nine";
    // Stopping closes the gate at once, with no frame between. The next start opens it just as
    // directly, because the one-second wait belongs to finding the cart and that has been done.
    doors.DeactivateDoors();
    EXPECT_FALSE(cart.GetBool("gateOpen"));
    doors.ActivateDoors();
    EXPECT_TRUE(cart.GetBool("gateOpen")) << "the cart is known now";
}

TEST_F(SceneInteractionsTest, ALanternFloatsOffOnceAndFinishesWhenItIsGone) {
    Load("- {name: Lantern, from: lineside/lantern, position: [0, 2, 30]}\n");
    auto& lantern = Get<LanternInteraction>("Lantern");
    Listen(lantern.Finished(), "gone");
    lantern.Trigger();
    // The second touch comes while the lantern is leaving and must not produce another flight or
    // another finish.
    lantern.Trigger();
    EXPECT_TRUE(Find<Animator>("Lantern/Floating")->GetBool("isFlickering"));
    StepSeconds(7.2f);
    EXPECT_EQ(TakeHeard(), Heard{"gone"});
    // Measured from the starting place. Sideways and in depth the flight is fixed at 6 and 30, but
    // the height may be any whole number from 20 to 29, which is why it is compared with its own
    // rounding.
    const Vec3 away = Find("Lantern").GetTransform().Position() - Vec3{0, 2, 30};
    EXPECT_NEAR(away.x, 6, 1e-3f);
    EXPECT_NEAR(away.z, 30, 1e-3f);
    EXPECT_GE(away.y, 20);
    EXPECT_LE(away.y, 29);
    EXPECT_EQ(away.y, std::round(away.y));
}

TEST_F(SceneInteractionsTest, ATouchAnimationComesAgainOnlyOnceItHasPlayed) {
    Load(
        "- {name: Scarecrow, from: lineside/scarecrow, position: [0, 0, 30]}\n"
        "- {name: Bales, from: lineside/haybales, position: [6, 0, 30]}\n");
    for (const char* name : {"Scarecrow", "Bales"}) Listen(Get<InteractionBase>(name).Started(), name);
    // The taps fall at 0, 0.7 and 1.4 s. The scarecrow's animation is still playing at the second
    // and over by the third, so it starts twice; the bales take longer than 1.4 s and start once.
    for (int tap = 0; tap < 3; ++tap) {
        Get<InteractionBase>("Scarecrow").Trigger();
        Get<InteractionBase>("Bales").Trigger();
        StepSeconds(0.7f);
    }
    EXPECT_EQ(TakeHeard(), (Heard{"Scarecrow", "Bales", "Scarecrow"}));
}

TEST_F(SceneInteractionsTest, TheWindmillTurnsBackwardsInTheEvening) {
    // The journey is loaded anew for each period, after the period is set, so the speed seen is
    // the one the mill is given as it starts.
    for (const TimePeriod period : {TimePeriod::Morning, TimePeriod::Evening}) {
        GameContext::DayTime.SetTimePeriod(period);
        Load(
            "- {name: Mill, from: buildings/windmill, position: [0, 0, 30], components: {WindmillController: "
            "{windmillAnimators: [.]}}}\n");
        EXPECT_EQ(Get<Animator>("Mill").GetFloat("WindmillSpeed"), period == TimePeriod::Evening ? -1 : 1);
    }
}

TEST_F(SceneInteractionsTest, TheButtonSwapsItsPicturesAndTheTestLineEndGoesNowhereWithoutSmoke) {
    Load(
        "- name: Button\n"
        "  components:\n"
        "    Image: {sprite: ui/circle}\n"
        "    ButtonSpriteSwaper: {image: ., mainSprite: ui/circle, secondSprite: ui/knob}\n"
        "    SceneLoaderEndPointCube: {sceneToLoad: MainMenu}\n");
    auto& swapper = Get<ButtonSpriteSwaper>("Button");
    const Image& image = Get<Image>("Button");
    // Each press swaps to the other picture: circle to knob, then back to circle. The sprite is
    // read again after each press, as the image itself stays the same.
    swapper.OnButtonPressed();
    EXPECT_EQ(image.GetSprite()->AssetName(), "ui/knob");
    swapper.OnButtonPressed();
    EXPECT_EQ(image.GetSprite()->AssetName(), "ui/circle");
    // The object names MainMenu as its scene, yet without smoke the call has no effect: a second
    // later the test journey is still the loaded scene.
    Get<SceneLoaderEndPointCube>("Button").LoadNextScene();
    StepSeconds(1);
    EXPECT_EQ(Scene::Name(), "Journey-Test");
}

TEST_F(SceneInteractionsTest, LoadingASceneFinishesAsItStartsAndReplacesTheJourney) {
    Load("- {name: Door, components: {LoadSceneObjectInteraction: {sceneToLoad: MainMenu}}}\n");
    Listen(Get<InteractionBase>("Door").Finished(), "finished");
    // Finished must be heard during the call, with no frame stepped, because the object goes away
    // with its scene. The new scene itself needs frames to load, so it is waited for.
    Get<InteractionBase>("Door").Trigger();
    EXPECT_EQ(TakeHeard(), Heard{"finished"});
    EXPECT_TRUE(StepUntil([] { return Scene::Name() == "MainMenu"; }));
}

TEST_F(SceneInteractionsTest, StartSoundsFinishOneByOneOnTheWayOutAndOnceOnTheWayBack) {
    for (const bool returning : {false, true}) {
        GameContext::ReturnJourney = returning;
        LoadJourney("",
                    "- {name: Welcome, components: {Play2DSoundOnStart: {startSoundsList: "
                    "[cgv_sfx_sparkle, cgv_sfx_brindlefold_welcome]}}}\n");
        // The listeners are added straight after loading and before any frame is stepped, so the
        // start that comes by itself within the first half second is not missed.
        Listen(Get<InteractionBase>("Welcome").Started(), "started");
        Listen(Get<InteractionBase>("Welcome").Finished(), "finished");
        StepSeconds(0.5f);
        EXPECT_EQ(TakeHeard(), Heard{"started"});
        StepSeconds(3);
        // Two sounds are listed. On the way out each of them reports a finish, giving two; on the
        // way back there is a single finish. Either way there was one start.
        EXPECT_EQ(TakeHeard(), returning ? Heard{"finished"} : (Heard{"finished", "finished"}));
    }
}

}  // namespace
