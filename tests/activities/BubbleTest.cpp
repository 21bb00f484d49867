/*
 * Tests a bubble's life, from growth through sinking, a press or its own timer to its burst, and
 * the wand that blows bubbles while it is held. The fixture stages a wand on the left and a tub on
 * the right. The bubble tests skip the wand, blow straight from the template and step the clock; a
 * Ref that tests false shows that the bubble is destroyed.
 */
#include "activities/washing/Bubble.h"
#include "activities/washing/SpawnObjectInteraction.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "support/FingerTest.h"

namespace {

class BubbleTest : public FingerTest {
protected:
    BubbleTest() {
        bubbleTemplate = AddTemplate("bubble", R"(
name: Bubble
layer: TapArea3D
components: {SphereCollider: {radius: 0.5}, AudioSource: {clip: cgv_sfx_item_wobble}, Bubble: {aSource: .}}
)");
        Stage(R"(
- {name: Tub, position: [4, 0, 0], components: {BoxCollider: {size: [3, 3, 1]}}}
- name: Wand
  position: [-4, 0, 0]
  layer: TapArea3D
  components:
    SphereCollider: {radius: 1}
    InteractiveObject: {}
    SpawnObjectInteraction: {interactiveObject: ., spawnableObject: bubble, trainLayerMask: [Default]}
)");
    }

    Ref<Bubble> Blow(Vec3 place, float targetScale) {
        const Ref<Bubble> bubble = Instantiate<Bubble>(bubbleTemplate);
        bubble->Spawn(place, targetScale, {});
        return bubble;
    }

    static int BubbleCount() {
        int count = 0;
        // Looks at scene roots alone, so a bubble parented to another object would not be counted.
        for (const Transform& root : Scene::Roots()) count += root.GetObject().GetComponent<Bubble>() ? 1 : 0;
        return count;
    }

    AssetRef<ObjectTemplate> bubbleTemplate;
};

TEST_F(BubbleTest, GrowsForTwiceItsSizeInSecondsWithinItsLimits) {
    struct Case {
        float asked, grown, seconds;
    };
    // Sizes are held between 0.5 and 0.9: asking for 2 gives 0.9 in 1.8 s, asking for 0.1 gives
    // 0.5 in 1 s.
    for (const Case& each : {Case{0.5f, 0.5f, 1}, Case{0.9f, 0.9f, 1.8f}, Case{2, 0.9f, 1.8f}, Case{0.1f, 0.5f, 1}}) {
        const Ref<Bubble> bubble = Blow({0, 50, 0}, each.asked);
        StepSeconds(each.seconds - 0.1f);
        EXPECT_LT(bubble->GetTransform().LocalScale().x, each.grown) << each.asked;
        EXPECT_GT(bubble->GetTransform().LocalScale().x, each.grown * 0.9f) << each.asked;
        // Goes from 0.1 s before the expected end to 0.05 s after it, so growth that ends too
        // early fails above and growth that ends too late fails below.
        StepSeconds(0.15f);
        EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, each.grown) << each.asked;
        bubble->Burst(false);
    }
}

TEST_F(BubbleTest, PopsWhenItSinksEvenWhileStillGrowing) {
    const Ref<Bubble> bubble = Blow({0, 5, 0}, 0.9f);
    StepSeconds(0.5f);
    const float grown = bubble->GetTransform().LocalScale().x;
    // Heights are shares of the scale reached so far, not of the full 0.9: at 0.3 of it the bubble
    // lives, at 0.2 it bursts.
    bubble->GetTransform().SetPosition({0, grown * 0.3f, 0});
    Step();
    EXPECT_FALSE(bubble->IsBursting());
    bubble->GetTransform().SetPosition({0, grown * 0.2f, 0});
    Step();
    EXPECT_TRUE(bubble->IsBursting());
    EXPECT_LT(bubble->GetTransform().LocalScale().x, 0.9f);
    StepSeconds(Bubble::BurstDuration + 0.05f);
    EXPECT_FALSE(bubble);
}

TEST_F(BubbleTest, APressPopsItOnceAndTheTimedBurstFindsNothingLeft) {
    const Ref<Bubble> bubble = Blow({0, 2, 0}, 0.9f);
    StepSeconds(2);
    TapAt(bubble->GetTransform().Position());
    StepSeconds(0.2f);
    ASSERT_TRUE(bubble);
    const Ref<AudioSource> pop = bubble->GetObject().GetComponent<AudioSource>();
    const float pitch = pop->pitch;
    EXPECT_TRUE(pop->IsPlaying());
    bubble->Burst(true);  // A second pop while the first plays neither sounds again nor puts the end off.
    EXPECT_EQ(pop->pitch, pitch);
    // This is 0.3 s after the tap; had the second Burst started the time anew at 0.2 s, the bubble
    // would still be here.
    StepSeconds(0.1f);
    EXPECT_FALSE(bubble);
    StepSeconds(10);
    EXPECT_EQ(BubbleCount(), 0);
}

TEST_F(BubbleTest, PopsByItselfAfterSevenToTenSeconds) {
    const Ref<Bubble> bubble = Blow({0, 5, 0}, 0.5f);
    StepSeconds(6.9f);
    EXPECT_TRUE(bubble);
    // Adds up to 10.3 s, just past the longest life, whichever length this bubble got.
    StepSeconds(3.4f);
    EXPECT_FALSE(bubble);
}

TEST_F(BubbleTest, AHeldWandBlowsBubblesOnlyOverSomethingOnItsLayers) {
    const Ref<SpawnObjectInteraction> wand = Find<SpawnObjectInteraction>("Wand");
    Press(0, PlaceOf("Wand"));
    Step();
    EXPECT_TRUE(wand->IsPickedUp());
    EXPECT_EQ(PlaceOf("Wand").z, 10);
    Step(5);
    EXPECT_EQ(BubbleCount(), 0);

    // Over the tub, with z kept at 10 as when held; five steps give five bubbles, one a step.
    wand->GetTransform().SetPosition({4, 0, 10});
    Step(5);
    EXPECT_EQ(BubbleCount(), 5);
    Lift(0);
    Step();
    EXPECT_FALSE(wand->IsPickedUp());
    EXPECT_EQ(PlaceOf("Wand"), Vec3(-4, 0, 0));
}

}  // namespace
