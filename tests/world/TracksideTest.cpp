/*
 * Drives the engine over or into trackside objects at chosen speeds and checks the sounds, faces,
 * speed changes and movement they cause. Load picks the character and starts a journey with the
 * given objects; DriveAt then carries the engine to a chosen place. Several outcomes depend on the
 * character, since an engine that dislikes speed is treated differently. Speeds are written
 * straight onto the train, so a test that needs a speed to last must set it again each frame.
 */
#include "core/context/GameContext.h"
#include "core/data/CharacterData.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "input/dragging/DraggableObject.h"
#include "support/JourneyTest.h"
#include "world/interactions/EngineAreaInteractions.h"
#include "world/interactions/GrowInteractions.h"
#include "world/trackside/ItemRespawn.h"
#include "world/trackside/PuddleSplash.h"
#include "world/trackside/Tumbleweed.h"

namespace {

class TracksideTest : public JourneyTest {
protected:
    // The character is selected before the journey is loaded, so that the engine and everything
    // reacting to it are built for that character.
    void Load(const std::string& objects, const char* character = "characters/brassick") {
        GameContext::SetSelectedCharacter(LoadAsset<CharacterData>(character));
        LoadJourney("", objects);
        StartJourney();
    }

    /// Drives at a steady speed, the speed model aside, until the engine is past `x`.
    void DriveAt(float speed, float x) {
        // The speed is written again at every check, otherwise the train's own model would change
        // it between frames. The drive ends once the engine is beyond x, not when it is exactly
        // there.
        StepUntil([&] {
            Train().CurrentSpeed = speed;
            return EngineX() > x;
        });
    }
};

TEST_F(TracksideTest, APuddleSplashesFromTenAndChoosesItsSoundBySpeed) {
    Load("- {from: lineside/splat-overlay}\n- {name: Puddle, from: lineside/puddle, position: [30, 0, 0]}\n");
    const PuddleSplash& puddle = *Find<PuddleSplash>("Puddle");
    const struct {
        float speed;
        std::string_view sound;
    } cases[] = {{9.9f, "cgv_sfx_j2_small_splash"},
                 {12.99f, "cgv_sfx_j2_small_splash"},
                 {13, ""},
                 {13.01f, "cgv_sfx_j2_medium_splash"},
                 {15, "cgv_sfx_j2_large_splash"}};
    for (const auto& each : cases) EXPECT_EQ(puddle.SplashSoundFor(each.speed), each.sound) << each.speed;

    EXPECT_FALSE(Find("SplatOverlay/Splat").IsActiveSelf());
    // At 12 the engine is above the speed from which a puddle splashes, so the splat shows just
    // past the puddle at x 30 and is gone again 2.6 s later.
    DriveAt(12, 31);
    EXPECT_TRUE(Find("SplatOverlay/Splat").IsActiveSelf());
    StepSeconds(2.6f);
    EXPECT_FALSE(Find("SplatOverlay/Splat").IsActiveSelf());
}

TEST_F(TracksideTest, ASlowPuddleOnlySoundsAndPullsAFaceFromAnEngineThatDislikesSpeed) {
    Load("- {from: lineside/splat-overlay}\n- {name: Puddle, from: lineside/puddle, position: [20, 0, 0]}\n",
         "characters/osgrin");
    int faces = 0;
    // The subscription is kept in a local so that it lasts for the whole drive. Only Excited is
    // counted; other faces requested on the way do not matter here.
    const auto subscription = Find<JourneyExpressionController>("Journey")->expressionChangeRequest.Subscribe(
        Unowned([&](ExpressionRequest face) { faces += face == ExpressionRequest::Excited; }));
    // A speed of 6 is too slow for a splat but still makes the small sound, and this character
    // asks for its face once.
    DriveAt(6, 21);
    EXPECT_TRUE(Audio::Get().IsPlaying("cgv_sfx_j2_small_splash"));
    EXPECT_FALSE(Find("SplatOverlay/Splat").IsActiveSelf());
    EXPECT_EQ(faces, 1);
}

TEST_F(TracksideTest, TheGentleStretchSlowsOnlyAnEngineThatDislikesSpeedGoingForward) {
    // Loads a fresh journey for each call, drives into the stretch at a gentle 4 and only then
    // sets the speed to be tested, so what is returned shows the effect of three frames.
    const auto speedAfterStretch = [this](const char* character, float speed) {
        Load("- {from: lineside/gentle-stretch, position: [10, 0, 0]}\n", character);
        DriveAt(4, 16);
        Train().CurrentSpeed = speed;
        Step(3);
        return Train().CurrentSpeed;
    };
    // Every engine slows a little by itself; the stretch takes 0.4 more at each physics step.
    const float brassick = speedAfterStretch("characters/brassick", 12);
    // Brassick's result serves as the measure of ordinary slowing. A margin of 0.3 is less than
    // the 0.4 taken at one physics step, so a single such step within the three frames is enough.
    EXPECT_LT(speedAfterStretch("characters/osgrin", 12), brassick - 0.3f);
    // Going backwards, ordinary slowing brings -6 nearer to 0, while taking 0.4 off would give
    // -6.4. A value above -6 therefore shows that the stretch left the engine alone.
    EXPECT_GT(speedAfterStretch("characters/osgrin", -6), -6) << "braking would take it below -6";
}

TEST_F(TracksideTest, TheArrowsPushAMovingEngine) {
    Load("- {from: lineside/hurry-stretch, position: [20, 0, 0]}\n");
    // The speed is no longer held after this drive, so the rise from 4 to over 20 within half a
    // second comes from the stretch.
    DriveAt(4, 19.5f);
    EXPECT_TRUE(StepUntil([] { return Train().CurrentSpeed > 20; }, 0.5f));
}

TEST_F(TracksideTest, ATumbleweedIgnoresTouchesUntilItIsSetOffAndRollsAwayOnceTheEngineStops) {
    Load("- {name: Tumbleweed, from: lineside/tumbleweed, position: [10, 0, -5]}\n");
    Tumbleweed& weed = *Find<Tumbleweed>("Tumbleweed");
    weed.HandleOnTap();
    StepSeconds(0.5f);
    EXPECT_NEAR(weed.GetTransform().Position().y, 0, 1e-4f) << "no hop before it knows the engine";

    // Setup has to come before following, as this is where the weed gets the engine it is to
    // follow. The tap before it had no effect for the same reason.
    weed.SetupTumbleweed(Engine());
    weed.IsFollowing = true;
    DriveAt(6, 16);
    EXPECT_GT(weed.GetTransform().Position().x, 10);
    weed.HandleOnTap();
    // Setting the speed to 0 stops the engine at once, and Hold keeps it from moving off again.
    Train().CurrentSpeed = 0;
    Train().Hold();
    StepSeconds(1.5f);
    EXPECT_TRUE(weed.IsFollowing) << "the hop keeps it, although the engine has stood for longer than two seconds";
    StepSeconds(1);
    EXPECT_FALSE(weed.IsFollowing);
    StepSeconds(2.2f);
    // It started at z -5, so it has rolled more than 15 away from the line. A tap now must not
    // bring it back.
    EXPECT_LT(weed.GetTransform().Position().z, -20);
    weed.HandleOnTap();
    StepSeconds(0.5f);
    EXPECT_LT(weed.GetTransform().Position().z, -20) << "gone for good";
}

TEST_F(TracksideTest, AFlowerComesUpWhereLitterLayOnlyByChanceAndOnlyOnce) {
    // Chances of 0 and 1 take the luck out of the test: the flower never comes, or comes at the
    // first move.
    for (const float chance : {0.0f, 1.0f}) {
        Load(
            fmt::format("- name: Spot\n  from: lineside/litter-spot\n  position: [0, 0, 30]\n  components: "
                        "{{ItemRespawn: {{chanceToRespawn: {}}}}}\n"
                        "- {{name: Litter, components: {{PickableItemManager: {{respawnPositions: [Spot], "
                        "itemsTemplates: [lineside/trash]}}}}}}\n",
                        chance));
        DraggableObject& item = *Find<DraggableObject>("Spot/Litter");
        EXPECT_FALSE(Find("Spot/Flower").IsActiveSelf());
        // Three moves must count as one. With a chance of 1 the flower's sound index ends at 1,
        // not 3.
        for (int move = 0; move < 3; ++move) item.OnObjectMoved.Invoke();
        EXPECT_EQ(Find("Spot/Flower").IsActiveSelf(), chance == 1);
        EXPECT_EQ(Find<TouchableAndGrowObjectInteraction>("Spot/Flower")->ScaleAudioIndex(), chance == 1 ? 1 : 0)
            << "moves after the first growth are no longer passed on";
    }
}

TEST_F(TracksideTest, AnEngineGoingBackwardsThroughTheHillZoneGetsTheDefaultFace) {
    Load(
        "- name: Hill\n  position: [20, 2, 0]\n  layer: EngineZone\n  components: {BoxCollider: {isTrigger: true, "
        "size: [30, 4, 4]}, ControlExpressionInTriggerArea: {expressionToPutOn: Surprised}}\n");
    std::vector<ExpressionRequest> faces;
    const auto subscription = Find<JourneyExpressionController>("Journey")->expressionChangeRequest.Subscribe(
        Unowned([&](ExpressionRequest face) { faces.push_back(face); }));
    // The zone is 30 wide around x 20, from 5 to 35. The engine enters at 5, goes past 12 and is
    // then driven back to 8, so it turns round while its position is still inside.
    DriveAt(8, 12);
    // DriveAt waits for the engine to get beyond a point, so going backwards needs its own loop,
    // with the speed set again at each check.
    StepUntil([&] {
        Train().CurrentSpeed = -8;
        return EngineX() < 8;
    });
    // The whole list is compared, so each face must be requested once and in this order, not again
    // for every frame spent in the zone.
    EXPECT_EQ(faces, (std::vector{ExpressionRequest::Surprised, ExpressionRequest::Default}));
}

}  // namespace
