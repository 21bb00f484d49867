/*
 * Tests a single piglet on a small stage with a cart: how its mud amount changes over time and
 * shows on its body, how taps and drags are announced, and how its current area decides which
 * behaviour listens to them. Increasing or decreasing mud only starts a change, so the tests step
 * the clock before they read the result; SetMaxMuddinessInstant takes effect at once.
 */
#include "activities/piglets/PigManager.h"
#include "engine/render/renderers/ModelRenderer.h"
#include "input/dragging/DragAndDropController.h"
#include "input/dragging/ItemContainer.h"
#include "support/FingerTest.h"

namespace {

// Binds the DragAndDropController on its own object, which is why the stage puts both on Hands.
class PigHandsInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<DragAndDropController>(GetComponent<DragAndDropController>());
    }
};

class PigManagerTest : public FingerTest {
protected:
    PigManagerTest() {
        Register<PigHandsInstaller>();
        AddTemplate("box", R"(
components:
  BoxCollider: {size: [6, 2, 1], center: [0, 0, 2]}
  ItemContainer: {attachPoints: [First]}
children: [{name: First, position: [0, 0, 0]}]
)");
        Stage(R"(
- name: Hands
  components:
    PigHandsInstaller: {}
    DragAndDropController: {currentlyActiveTargetContainer: Cart, groundLayerMask: [Ground]}
- {name: Cart, from: box, position: [8, -5, 0]}
- {name: Pig, from: animals/piglet, position: [-3, 0, 0]}
)");
        pig = Find<PigManager>("Pig");
        cart = Find<ItemContainer>("Cart");
    }

    /// The mud that the piglet's body shows.
    float MudShown() const {
        const auto renderers = pig->GetObject().GetComponentsInChildren<ModelRenderer>();
        EXPECT_FALSE(renderers.empty());
        // EXPECT doesn't stop the test, so the empty list is handled here; -1 lies below the mud
        // range and fails the comparisons.
        return renderers.empty() ? -1 : renderers.front()->Values().GetFloat("_mudAmount");
    }

    void MudTo(float amount) {
        pig->SetMaxMuddinessInstant();
        // Washes down from 3 in steps and stops at the first value at or below amount + 0.005, so
        // the result may lie under amount. The loop relies on the calls lowering the mud and would
        // not end otherwise.
        while (pig->GetMuddiness() > amount + 0.005f) {
            pig->DecreaseMuddiness();
            StepSeconds(0.5f);
        }
    }

    Ref<PigManager> pig;
    Ref<ItemContainer> cart;
};

TEST_F(PigManagerTest, MudChangesInSmallStepsThatTheBodyShowsAndStaysWithinItsRange) {
    pig->IncreaseMuddiness();
    StepSeconds(0.2f);
    EXPECT_GT(pig->GetMuddiness(), 0.01f);
    EXPECT_LT(pig->GetMuddiness(), 0.5f);
    EXPECT_FLOAT_EQ(MudShown(), pig->GetMuddiness());
    StepSeconds(2);
    // One increase is worth 0.5; the margin allows the change to stop slightly off it.
    EXPECT_NEAR(pig->GetMuddiness(), 0.5f, 0.011f);

    pig->SetMaxMuddinessInstant();
    EXPECT_FLOAT_EQ(MudShown(), 3);
    pig->IncreaseMuddiness();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(pig->GetMuddiness(), 3);
}

TEST_F(PigManagerTest, ALittleMudLeftIsWashedOffToNothing) {
    MudTo(0.3f);
    for (int i = 0; i < 4; ++i) {
        pig->DecreaseMuddiness();
        StepSeconds(0.3f);
    }
    EXPECT_EQ(pig->GetMuddiness(), 0);
    EXPECT_EQ(MudShown(), 0);
}

TEST_F(PigManagerTest, QuickIncreasesShareOneChangeThatHeadsForTheLatest) {
    pig->IncreaseMuddiness();
    StepSeconds(0.1f);
    const float before = pig->GetMuddiness();
    // The new goal counts from the mud reached so far: at 0.1 it would be 0.6, not the 1.0 of two
    // full increases.
    pig->IncreaseMuddiness();
    StepSeconds(3);
    EXPECT_NEAR(pig->GetMuddiness(), before + 0.5f, 0.011f);
}

TEST_F(PigManagerTest, ATapOnAPigletInNoPlaceDoesNothingButTheCatchFlightTakesItToTheCart) {
    int taps = 0;
    pig->onTapped.AddListener(Unowned([&] { ++taps; }));
    TapAt(PlaceOf("Pig"));
    StepSeconds(1);
    // The event is raised, but with no area set nothing acts on it, so the piglet stays put.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(cart->ItemCount(), 0);
    EXPECT_THAT(PlaceOf("Pig"), IsNear(Vec3(-3, 0, 0)));

    int arrived = 0;
    pig->onAddedToContainer.AddListener(Unowned([&] { ++arrived; }));
    pig->BaseTapped();
    StepSeconds(1);
    EXPECT_EQ(cart->ItemCount(), 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_THAT(PlaceOf("Pig"), IsNear(PlaceOf("Cart/First")));
}

TEST_F(PigManagerTest, ADragAnnouncesItsStartAndWhereItEnded) {
    std::vector<bool> finishedInContainer;
    int started = 0;
    pig->onDragStarted.AddListener(Unowned([&] { ++started; }));
    pig->onDragFinished.AddListener(
        Unowned([&](Ref<IContainer> container) { finishedInContainer.push_back(bool(container)); }));
    // The first drop is over empty space and reports no container; the second, on the cart,
    // reports one.
    Pull(0, PlaceOf("Pig"), Vec3(0, 4, 0));
    Lift(0);
    StepSeconds(0.3f);
    Pull(0, PlaceOf("Pig"), PlaceOf("Cart"));
    Lift(0);
    StepSeconds(0.8f);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finishedInContainer, (std::vector<bool>{false, true}));
}

TEST_F(PigManagerTest, EachPlaceGetsTheEventsOnceAndOnlyItsBehaviourIsAwake) {
    using Area = PigManager::PigArea;
    pig->SetCurrentArea(Area::Mud);
    // Repeating an area must not add listeners again, or one tap would be handled twice.
    pig->SetCurrentArea(Area::Mud);
    EXPECT_EQ(pig->onTapped.ListenerCount(), 1u);
    EXPECT_EQ(pig->onDragStarted.ListenerCount(), 1u);
    EXPECT_EQ(pig->onDragFinished.ListenerCount(), 1u);
    EXPECT_EQ(pig->onAddedToContainer.ListenerCount(), 1u);
    EXPECT_TRUE(Find("Pig/Mud").IsActiveInHierarchy());

    TapAt(PlaceOf("Pig"));
    StepSeconds(0.1f);
    EXPECT_EQ(pig->CurrentState(), PigletAnimator::PigletState::RunningFromTap);

    // At the wash only the washing behaviour listens.
    pig->SetCurrentArea(Area::Washing);
    pig->SetCurrentArea(Area::Washing);
    EXPECT_EQ(pig->onTapped.ListenerCount(), 1u);
    EXPECT_EQ(pig->onDragFinished.ListenerCount(), 1u);
    EXPECT_FALSE(Find("Pig/Mud").IsActiveInHierarchy());
    EXPECT_TRUE(Find("Pig/Wash").IsActiveInHierarchy());
    // With no area both child objects sleep, not just the last one used.
    pig->SetCurrentArea(Area::None);
    EXPECT_FALSE(Find("Pig/Mud").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Pig/Wash").IsActiveInHierarchy());
}

}  // namespace
