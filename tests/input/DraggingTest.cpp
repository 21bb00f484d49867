/*
 * Drags and taps items between two containers, with a floor below and real physics once an item is
 * let go. The installer binds the controller that sits on the same object, and the tests act only
 * through fingers, containers and the items themselves. A tap sends an item to the active
 * container, here the cart, while a drag leaves it where the finger lifts. Positions are read at
 * the moment of the touch, since items move on their own after a tap.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "input/dragging/DragAndDropController.h"
#include "input/dragging/DraggableObject.h"
#include "input/dragging/ItemContainer.h"
#include "support/FingerTest.h"

namespace {

using testing::ElementsAre;

// These repeat the positions of the boxes in the stage text below and must be changed together
// with them.
constexpr Vec3 Cart{8, -5, 0}, Bin{-8, -5, 0}, Sky{0, 8, 0};

class DraggingInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<DragAndDropController>(GetComponent<DragAndDropController>());
    }
};

class DraggingTest : public FingerTest {
protected:
    DraggingTest() {
        Register<DraggingInstaller>();
        // Templates have to be added before Stage, whose text refers to "item" and "box" by name.
        AddTemplate("item", R"(
components: {SphereCollider: {}, RigidBody: {isKinematic: true}, DraggableObject: {fixedZAxisValue: true}}
)");
        // Two visible places and a parking spot. Parked is inactive, so an item placed under it is
        // hidden without being switched off itself.
        AddTemplate("box", R"(
components:
  BoxCollider: {size: [6, 2, 1], center: [0, 0, 2]}
  ItemContainer: {attachPoints: [First, Second], invisibleItemsAttachPoint: Parked}
children:
  - {name: First, position: [-1, 0, 0]}
  - {name: Second, position: [1, 0, 0]}
  - {name: Parked, active: false}
)");
        brushTemplate = AddTemplate("brush", R"(
name: Brush
components: {SphereCollider: {}, RigidBody: {isKinematic: true}, DraggableBrush: {fixedZAxisValue: true, CanBePutIntoContainer: false}}
)");
        prizeTemplate = AddTemplate("prize", R"(
name: Prize
components: {SphereCollider: {}, RigidBody: {isKinematic: true}, RewardDraggableObject: {fixedZAxisValue: true, starGlitterPS: Glitter}}
children: [{name: Glitter, components: {ParticleSystem: {autoPlay: false, looping: true, rate: 5}}}]
)");
        Stage(R"(
- name: Hands
  components:
    DraggingInstaller: {}
    DragAndDropController: {currentlyActiveTargetContainer: Cart, groundLayerMask: [Ground]}
- {name: Floor, layer: Ground, position: [0, -9, 0], components: {BoxCollider: {size: [60, 1, 4]}}}
- {name: Cart, from: box, position: [8, -5, 0]}
- {name: Bin, from: box, position: [-8, -5, 0]}
- {name: A, from: item, position: [-4, 3, 0]}
- {name: B, from: item, position: [0, 3, 0]}
- {name: C, from: item, position: [4, 3, 0]}
)");
        cart = Find<ItemContainer>("Cart");
        bin = Find<ItemContainer>("Bin");
        a = Find<DraggableObject>("A");
        b = Find<DraggableObject>("B");
        c = Find<DraggableObject>("C");
    }

    // Looks the item up at the time of the call, so it also works after an earlier tap has moved
    // it. The 0.8 s let the hop finish.
    void TapAndLand(std::string_view item) {
        TapAt(PlaceOf(item));
        StepSeconds(0.8f);
    }

    AssetRef<ObjectTemplate> brushTemplate, prizeTemplate;
    Ref<ItemContainer> cart, bin;
    Ref<DraggableObject> a, b, c;
};

TEST_F(DraggingTest, TwoFingersCarryTwoItemsIntoTwoContainers) {
    Pull(0, PlaceOf("A"), Cart);
    Pull(1, PlaceOf("B"), Bin);
    EXPECT_THAT(PlaceOf("A"), IsNear(Cart));
    EXPECT_THAT(PlaceOf("B"), IsNear(Bin));
    Lift(0);
    // Lifting the first finger must not end the drag of the second.
    EXPECT_TRUE(b->activelyDragged);
    Lift(1);
    StepSeconds(0.6f);
    EXPECT_THAT(cart->Items(), ElementsAre(a));
    EXPECT_THAT(bin->Items(), ElementsAre(b));
    EXPECT_THAT(PlaceOf("A"), IsNear(PlaceOf("Cart/First")));
}

TEST_F(DraggingTest, AClosedContainerTakesNothing) {
    cart->SetAsValid(false);
    TapAndLand("A");
    Pull(0, PlaceOf("B"), Cart);
    Lift(0);
    StepSeconds(0.5f);
    EXPECT_EQ(cart->ItemCount(), 0);
    EXPECT_THAT(PlaceOf("A"), IsNear(Vec3(-4, 3, 0)));
    // B was released over the closed cart and has fallen past it, while the tapped A ended where
    // it began.
    EXPECT_LT(PlaceOf("B").y, Cart.y - 0.5f);
}

TEST_F(DraggingTest, ATapMovesAnItemToTheActiveContainerAndThenOnlyHopsIt) {
    // Puts A into the bin directly, so that the tap below has a container to empty.
    bin->ItemReceived(a, 0);
    Listen(bin->ContainerEmpty(), "bin empty");
    Listen(cart->ItemAdded(), "added");
    TapAndLand("A");
    TapAndLand("A");
    // A single "added" after two taps: the second finds A already in the active container and does
    // not add it again.
    EXPECT_EQ(heard, (Heard{"bin empty", "added"}));
    EXPECT_THAT(PlaceOf("A"), IsNear(PlaceOf("Cart/First")));
}

TEST_F(DraggingTest, AFullCartParksItsOldestUntilThereIsRoom) {
    for (const char* item : {"A", "B", "C"}) TapAndLand(item);
    // The cart has two places but keeps three items. Items lists them in order of arrival, parked
    // or not, while ReturnOrderedItems gives the two on show.
    EXPECT_THAT(cart->Items(), ElementsAre(a, b, c));
    EXPECT_THAT(cart->ReturnOrderedItems(), ElementsAre(c, b));
    EXPECT_FALSE(a->GetObject().IsActiveInHierarchy());

    Pull(0, PlaceOf("B"), Sky);
    // Taking B out frees a place, and A comes back from the parking spot to fill it.
    EXPECT_THAT(cart->ReturnOrderedItems(), ElementsAre(c, a));

    Listen(cart->ContainerEmpty(), "empty");
    cart->ClearContainer();
    // The cleared items are gone after this frame, which turns the references to them empty.
    Step();
    EXPECT_EQ(heard, Heard{"empty"});
    EXPECT_FALSE(a || c);
}

TEST_F(DraggingTest, AnItemCaughtInFlightFollowsTheFinger) {
    TapAt(PlaceOf("A"));
    Step(5);
    // The finger must go down where A is after five frames of flight; its starting place would
    // miss it.
    Pull(0, PlaceOf("A"), Sky);
    Step(3);
    // The catch has cancelled the flight, so the cart never gets the item.
    EXPECT_EQ(cart->ItemCount(), 0);
    EXPECT_THAT(PlaceOf("A"), IsNear(Sky));
}

TEST_F(DraggingTest, AnItemSlidesRatherThanSinkingIntoTheGround) {
    Pull(0, PlaceOf("B"), Sky);
    // The floor's top is at -9 + 0.5 = -8.5, so this target lies below ground. B keeps its height
    // of 8 and follows only sideways.
    Move(0, {2, -10, 0});
    EXPECT_THAT(PlaceOf("B"), IsNear(Vec3(2, Sky.y, 0)));
}

TEST_F(DraggingTest, LosingFocusDropsEveryItemWhereItIs) {
    Pull(0, PlaceOf("A"), Cart);
    Pull(1, PlaceOf("B"), Sky);
    LoseFocus();
    // Losing focus acts like lifting the fingers: A was over the cart and goes in, while B was
    // over nothing and is handed to physics.
    EXPECT_THAT(cart->Items(), ElementsAre(a));
    EXPECT_FALSE(b->activelyDragged);
    EXPECT_FALSE(b->GetComponent<RigidBody>()->IsKinematic());

    // These fingers no longer hold anything. C is then dragged with finger 0 to show that no old
    // drag is left on it.
    Lift(0);
    Lift(1);
    Pull(0, PlaceOf("C"), Cart);
    Lift(0);
    EXPECT_THAT(cart->Items(), ElementsAre(a, c));
}

TEST_F(DraggingTest, AnItemDestroyedOrSwitchedOffInMidDragFreesItsFinger) {
    Pull(0, PlaceOf("A"), Cart);
    Pull(1, PlaceOf("B"), Sky);
    Destroy(a->GetObject());
    b->GetObject().SetActive(false);
    // Frames are played before the fingers lift, so the drags have to end without help from a
    // lift.
    Step(2);
    Lift(0);
    Lift(1);
    EXPECT_FALSE(b->activelyDragged);

    Pull(0, PlaceOf("C"), Cart);
    Lift(0);
    EXPECT_THAT(cart->Items(), ElementsAre(c));
}

TEST_F(DraggingTest, ABrushIsDraggedAndTappedWithoutContainersOrPhysics) {
    const auto brush = Instantiate<DraggableBrush>(brushTemplate, Vec3(0, -1, 0), Quat());
    Listen(brush->OnObjectDragged, "dragged");
    Listen(brush->OnObjectTapped, "tapped");
    Pull(0, {0, -1, 0}, Sky);
    // Nothing catches the brush at Sky, and it has to stay there: being still kinematic, it does
    // not fall.
    Lift(0);
    TapAt(Sky);
    StepSeconds(0.8f);
    EXPECT_EQ(heard, (Heard{"dragged", "tapped"}));
    // The cart is the active container, so an ordinary item would have gone there on the tap.
    EXPECT_EQ(cart->ItemCount(), 0);
    EXPECT_THAT(PlaceOf("Brush"), IsNear(Sky));
    EXPECT_TRUE(brush->GetComponent<RigidBody>()->IsKinematic());
}

TEST_F(DraggingTest, APrizeHopsToAndFroUntilItIsTouched) {
    const auto prize = Instantiate<RewardDraggableObject>(prizeTemplate, Vec3(0, -1, 0), Quat());
    const auto glitter = prize->GetComponentInChildren<ParticleSystem>();
    prize->Initialize();
    // After 0.6 s the prize is at the far end of its hop, 2 units to the right; after 2 s more it
    // is back where it began.
    StepSeconds(0.6f);
    EXPECT_THAT(PlaceOf("Prize"), IsNear(Vec3(2, -1, 0)));
    // The particle system has autoPlay off, so it was Initialize that started it.
    EXPECT_TRUE(glitter->IsEmitting());
    StepSeconds(2);
    EXPECT_THAT(PlaceOf("Prize"), IsNear(Vec3(0, -1, 0)));

    // Has to come while the prize is at its starting place, or the tap would miss it. The touch
    // ends both the hopping and the glitter and sends the prize to the cart.
    TapAt({0, -1, 0});
    StepSeconds(3);
    EXPECT_THAT(cart->Items(), ElementsAre(prize));
    EXPECT_THAT(PlaceOf("Prize"), IsNear(PlaceOf("Cart/First")));
    EXPECT_FALSE(glitter->IsEmitting());
}

}  // namespace
