/*
 * Tests the mud field in the running Brindlefold journey: a muddy piglet placed in the cart at the
 * start, and the two ways in which the field hands out its mud points, in turn or by distance.
 */
#include <set>

#include "activities/piglets/MudManager.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "input/dragging/ItemContainer.h"
#include "support/GameTest.h"

namespace {

using State = PigletAnimator::PigletState;

class MudFieldTest : public GameTest {
protected:
    MudFieldTest() {
        StartGame("Journey-Brindlefold");
        journey = Find<JourneyController>("/Journey");
        field = Find<MudManager>("/MudField");
    }

    Ref<JourneyController> journey;
    Ref<MudManager> field;
};

TEST_F(MudFieldTest, ACartStartsWithAMuddyPigletThatTheFieldReplaces) {
    const AssetRef<ObjectTemplate> spawner = AddTemplate("spawner", R"(
components: {SpawnPigInCartAtStart: {journeyController: /Journey, pigTemplate: animals/piglet}}
)");
    Instantiate(spawner);
    // The cart may not be coupled yet, so its container is checked before its items are counted.
    ASSERT_TRUE(
        StepUntil([&] { return journey->CartItemContainer() && journey->CartItemContainer()->ItemCount() == 1; }));
    StepSeconds(0.5f);
    const Ref<PigManager> pig = journey->CartItemContainer()->Items().front().As<PigManager>();
    ASSERT_TRUE(pig);
    EXPECT_EQ(pig->GetMuddiness(), 3);
    EXPECT_EQ(pig->CurrentState(), State::InCart);
    EXPECT_TRUE(pig->GetPigletAnimator()->IsAttached());
    // It was never one of the field's, which keeps its nine.
    EXPECT_EQ(field->MuddyPiglets().size(), 9u);
}

TEST_F(MudFieldTest, MudPointsAreUsedInTurnOrTheClosestIsTaken) {
    StepSeconds(0.2f);
    const Vec3 far{1000, 0, 0};
    std::vector<Ref<Transform>> taken;
    std::set<const Transform*> distinct;
    // Seven requests for six points: the first six all differ and the seventh is the first again.
    for (int i = 0; i < 7; ++i) taken.push_back(field->GetInsideMudPoint(far, false));
    for (int i = 0; i < 6; ++i) distinct.insert(taken[i].Get());
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_EQ(taken[6], taken[0]);
    // With true the position counts: 0.2 beside the fourth point returns that point, not the next
    // in turn.
    EXPECT_EQ(field->GetInsideMudPoint(taken[3]->Position() + Vec3(0.2f, 0, 0), true), taken[3]);
}

}  // namespace
