/*
 * Tests the wash in the running Brindlefold journey, from unloading the cart to a clean piglet
 * going home. The helpers follow the order of play: LoadPiglet puts muddy piglets in the cart,
 * DropOff starts the activity and waits while the tub and the line fill, and Scrub washes frame by
 * frame. Each WashingPig carries its own state and spot, while the WashingManager knows the tub's
 * piglet and the line.
 */
#include "activities/piglets/WashingPig.h"
#include "activities/piglets/WashingSpot.h"
#include "activities/washing/WashingManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "input/dragging/ItemContainer.h"
#include "support/GameTest.h"

namespace {

using WashingState = WashingPig::WashingState;

class PigWashTest : public GameTest {
protected:
    PigWashTest() {
        pigletTemplate = AddTemplate("wash-piglet", "from: animals/piglet");
        parcelTemplate = AddTemplate("parcel", R"(
components: {BoxCollider: {size: [0.5, 0.5, 0.5]}, DraggableObject: {}}
)");
        StartGame("Journey-Brindlefold");
        journey = Find<JourneyController>("/Journey");
        wash = Find<WashingManager>("/PigWash");
        // The cart is coupled some time after the start; its container must exist before cart is
        // taken from the journey.
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(journey->CartItemContainer()); }));
        cart = journey->CartItemContainer();
    }

    Ref<PigManager> LoadPiglet() {
        const Ref<PigManager> pig = Instantiate<PigManager>(pigletTemplate);
        // Full mud, 3, gives the washing tests something to remove.
        pig->SetMaxMuddinessInstant();
        cart->ItemReceived(pig, 0);
        return pig;
    }

    /// Drops the cart's load at the wash and waits for the line to be full.
    void DropOff() {
        wash->StartWashingActivity();
        StepSeconds(3);
    }

    static Ref<WashingPig> Washing(const Ref<PigManager>& pig) { return pig->WashingPig().As<WashingPig>(); }

    /// Scrubs as the brush does, on every frame.
    void Scrub(const Ref<WashingPig>& pig, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            // Checked on every frame, because the piglet can be destroyed while the scrubbing goes
            // on.
            if (pig) pig->StartBeingWashed();
            Step();
        }
    }

    AssetRef<ObjectTemplate> pigletTemplate;
    AssetRef<ObjectTemplate> parcelTemplate;
    Ref<JourneyController> journey;
    Ref<WashingManager> wash;
    Ref<ItemContainer> cart;
};

TEST_F(PigWashTest, TheFirstPigletTakesTheTubEvenBehindAParcelAndTheLineIsFilledUp) {
    // The parcel goes in first, so the first piglet isn't the first item in the cart.
    cart->ItemReceived(Instantiate<DraggableObject>(parcelTemplate), 0);
    const Ref<PigManager> first = LoadPiglet();
    const Ref<PigManager> second = LoadPiglet();
    DropOff();

    EXPECT_EQ(wash->CurrentPigInTub(), first);
    EXPECT_TRUE(Washing(first)->IsAtTub);
    EXPECT_EQ(first->GetTransform().Parent()->GetObject().Name(), "TubSpot");
    EXPECT_FALSE(first->CanBeDragged);
    EXPECT_FALSE(Washing(second)->IsAtTub);
    EXPECT_EQ(Washing(second)->CurrentWashingSpot->GetObject().Name(), "Spot1");
    EXPECT_EQ(Washing(second)->CurrentState, WashingState::Line);
    EXPECT_TRUE(second->CanBeDragged);
    EXPECT_EQ(second->CurrentArea(), PigManager::PigArea::Washing);
    // Three more came to the empty spots, and the cart is empty, the parcel gone with it.
    EXPECT_EQ(wash->PigsInLine().size(), 5u);
    for (const Ref<PigManager>& pig : wash->PigsInLine()) EXPECT_FALSE(Washing(pig)->CurrentWashingSpot->IsAvailable);
    EXPECT_EQ(cart->ItemCount(), 0);
    StepSeconds(3);
    for (const Ref<PigManager>& pig : wash->PigsInLine()) {
        if (pig == first) continue;
        EXPECT_EQ(Washing(pig)->CurrentState, WashingState::Line);
        EXPECT_LT(Distance(pig->GetTransform().Position(), Washing(pig)->CurrentWashingSpot->GetTransform().Position()),
                  0.5f);
    }
}

TEST_F(PigWashTest, ScrubbingStopsHalfASecondAfterTheLastStrokeAndCarriesOnWhereItLeftOff) {
    const Ref<PigManager> pig = LoadPiglet();
    DropOff();
    const Ref<WashingPig> washing = Washing(pig);
    Scrub(washing, 0.3f);
    EXPECT_TRUE(washing->IsActivelyBeingWashed());
    StepSeconds(0.4f);
    EXPECT_TRUE(washing->IsActivelyBeingWashed());
    // Now 0.6 s after the last stroke, past the half second for which a stroke keeps the washing
    // going; at 0.4 s it still was.
    StepSeconds(0.2f);
    EXPECT_FALSE(washing->IsActivelyBeingWashed());
    // Lets a mud change still under way end, so that left is a settled value to compare with a
    // second later.
    StepSeconds(0.5f);
    const float left = pig->GetMuddiness();
    EXPECT_LT(left, 3);
    EXPECT_GT(left, 2);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(pig->GetMuddiness(), left);
    Scrub(washing, 0.3f);
    EXPECT_LT(pig->GetMuddiness(), left);
}

TEST_F(PigWashTest, AWashedPigletIsFinishedOnceGoesHomeAndTheNextOneTakesTheTub) {
    const Ref<PigManager> pig = LoadPiglet();
    const Ref<PigManager> next = LoadPiglet();
    DropOff();
    const Ref<WashingPig> washing = Washing(pig);
    int finished = 0;
    washing->WashingFinished.AddListener(Unowned([&](Ref<WashingPig> cleaned) {
        EXPECT_EQ(cleaned, washing);
        ++finished;
    }));
    // Scrubs a second at a time, at most 15 times, and stops after the second in which the event
    // came. The rest of that second is still scrubbed, so a count of 1 also rules out a repeat
    // there.
    for (int second = 0; second < 15 && finished == 0; ++second) Scrub(washing, 1);
    ASSERT_EQ(finished, 1);
    // The brush stays on it until it jumps out of the tub.
    Scrub(washing, 0.9f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(washing->IsActivelyBeingWashed());
    // Washing ends with up to 0.2 of mud left; it need not reach 0.
    EXPECT_LE(pig->GetMuddiness(), 0.2f);
    EXPECT_FALSE(Find<Animator>("/PigWash/ParentPig")->GetBool("isSad"));

    ASSERT_TRUE(StepUntil([&] { return wash->CurrentPigInTub() == next; }, 15));
    // The washed piglet is destroyed once it has gone, which empties this Ref.
    ASSERT_TRUE(StepUntil([&] { return !pig; }, 10));
    EXPECT_TRUE(Find<Animator>("/PigWash/ParentPig")->GetBool("isSad"));
    StepSeconds(3);
    EXPECT_EQ(Washing(next)->CurrentState, WashingState::Washing);
    EXPECT_EQ(next->GetTransform().Parent()->GetObject().Name(), "TubSpot");
    // The line is full again.
    EXPECT_EQ(wash->PigsInLine().size(), 4u);
}

}  // namespace
