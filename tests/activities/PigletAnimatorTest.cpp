/*
 * Tests how the piglet's states reach its Animator. A requested state sets at most one bool,
 * clears the one before and, for some states, picks a variant; dragging and being in the air
 * follow their own rules. The tests drive the PigletAnimator and read the parameters back from the
 * Animator on the same object.
 */
#include "activities/piglets/PigletAnimator.h"
#include "engine/animation/Animator.h"
#include "input/dragging/DragAndDropController.h"
#include "support/FingerTest.h"

namespace {

// The stage puts it beside the DragAndDropController, which it finds on its own object and binds.
class PigletHandsInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<DragAndDropController>(GetComponent<DragAndDropController>());
    }
};

using State = PigletAnimator::PigletState;

class PigletAnimatorTest : public FingerTest {
protected:
    PigletAnimatorTest() {
        // Registered before Stage, whose text names it as a component.
        Register<PigletHandsInstaller>();
        Stage(
            "- {name: Hands, components: {PigletHandsInstaller: {}, DragAndDropController: {}}}\n"
            "- {from: animals/piglet, position: [0, 0.2, 0]}\n");
        Step();
        piglet = Find<PigletAnimator>("Piglet");
        animator = Find<Animator>("Piglet");
    }

    /// The state bools that are set, by name.
    std::vector<std::string> BoolsSet() const {
        std::vector<std::string> set;
        for (const char* name : {"IsWalking", "IsWaiting", "IsWashing", "IsPlayingInMud", "IsRolling", "IsExcited",
                                 "IsDragging", "IsInAir"}) {
            // Names come out in the order of the list above, whatever order they were set in.
            if (animator->GetBool(name)) set.emplace_back(name);
        }
        return set;
    }

    Ref<PigletAnimator> piglet;
    Ref<Animator> animator;
};

TEST_F(PigletAnimatorTest, EachStateSetsItsOwnBoolAloneAndPicksAVariantInRange) {
    struct Case {
        State state;
        std::vector<std::string> bools;
        const char* variant;
        int variants;
    };
    // Five states share IsWalking, and the last five set no bool. The number is how many variants
    // there are, counted from 0: MudRandom must lie from 0 to 5.
    const std::vector<Case> cases = {
        {State::Running, {"IsWalking"}, nullptr, 0},
        {State::Waiting, {"IsWaiting"}, nullptr, 0},
        {State::Washing, {"IsWashing"}, "WashingRandom", 3},
        {State::PlayingInMud, {"IsPlayingInMud"}, "MudRandom", 6},
        {State::Rolling, {"IsRolling"}, nullptr, 0},
        {State::Excited, {"IsExcited"}, "ExcitedRandom", 4},
        {State::Seeking, {"IsWalking"}, nullptr, 0},
        {State::Fleeing, {"IsWalking"}, nullptr, 0},
        {State::GoingIntoPlace, {"IsWalking"}, nullptr, 0},
        {State::RunningFromTap, {"IsWalking"}, nullptr, 0},
        {State::Jumping, {}, nullptr, 0},
        {State::JumpOnce, {}, nullptr, 0},
        {State::Sad, {}, nullptr, 0},
        {State::Idle, {}, nullptr, 0},
        {State::InCart, {}, nullptr, 0},
    };
    for (const Case& each : cases) {
        // Sets IsExcited first, so that a state that failed to clear it would show two bools, or
        // one where none is expected.
        piglet->RequestState(State::Excited);
        piglet->RequestState(each.state);
        EXPECT_EQ(piglet->CurrentState(), each.state);
        EXPECT_EQ(BoolsSet(), each.bools) << int(each.state);
        if (each.variant) {
            EXPECT_GE(animator->GetInteger(each.variant), 0);
            EXPECT_LT(animator->GetInteger(each.variant), each.variants);
        }
    }
}

TEST_F(PigletAnimatorTest, OnlyADragEntersDraggingAndEndingItLeavesTheState) {
    piglet->Walk();
    piglet->RequestState(State::Dragging);
    // The request is refused and the walk goes on; SetDragging is the way in.
    EXPECT_EQ(piglet->CurrentState(), State::Running);
    piglet->SetDragging(true);
    EXPECT_EQ(piglet->CurrentState(), State::Dragging);
    EXPECT_EQ(BoolsSet(), std::vector<std::string>{"IsDragging"});
    piglet->SetDragging(false);
    // Ending the drag clears the bool alone; the state does not fall back to the walk from before.
    EXPECT_EQ(piglet->CurrentState(), State::Dragging);
    EXPECT_TRUE(BoolsSet().empty());
}

TEST_F(PigletAnimatorTest, IsInTheAirMoreThanAUnitUpUnlessItSitsInACart) {
    // The piglet was staged at 0.2, so 1.1 is a rise of 0.9 and 1.3 one of 1.1.
    piglet->GetTransform().SetPosition({0, 1.1f, 0});
    Step();
    EXPECT_FALSE(piglet->IsInAir());
    piglet->GetTransform().SetPosition({0, 1.3f, 0});
    Step();
    EXPECT_TRUE(piglet->IsInAir());
    EXPECT_TRUE(animator->GetBool("IsInAir"));
    piglet->SetAttached(true);
    piglet->GetTransform().SetPosition({0, 4, 0});
    Step();
    EXPECT_FALSE(piglet->IsInAir());
    EXPECT_FALSE(animator->GetBool("IsInAir"));
}

}  // namespace
