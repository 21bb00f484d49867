/*
 * Tests two edge cases of the recycling yard in the running game: a reward machine with no toys,
 * and a difficulty outside the table. Fields of the controller are read and set by name through
 * TypeInfo.
 */
#include "activities/recycling/RecycleActivityController.h"
#include "engine/reflect/TypeInfo.h"
#include "support/GameTest.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

namespace {

class RecyclingYardTest : public GameTest {
protected:
    RecyclingYardTest() {
        StartGame("Destination-RecyclingYard");
        yard = Find<RecycleActivityController>("RecyclingYard");
        StepSeconds(10);  // The greeting and Grubbin's first delivery.
    }

    static bool IsTrainHeld() {
        return Find<JourneyController>("/Journey")->GetTrainCharacter()->GetTrainMovementController()->HoldValue();
    }

    Ref<RecycleActivityController> yard;
};

TEST_F(RecyclingYardTest, AMachineWithNoToysLeftToGiveStillLetsTheTrainGo) {
    TypeInfo::Of(*yard).FindField("rewardObjects")->Set(*yard, Value(Value::List{}));
    yard->SetDifficulty(3);
    for (int i = 0; i < 5; ++i) yard->RecycleSuccessful();
    StepSeconds(5);
    // Five recycled items at level 3 don't free the train by themselves: it is held until the
    // upcycle button is pressed.
    EXPECT_TRUE(IsTrainHeld());
    yard->UpcycleButtonPressed();
    StepSeconds(6.5f);
    EXPECT_FALSE(IsTrainHeld());
}

TEST_F(RecyclingYardTest, ALevelOutsideTheTableKeepsTheBinsAndTheMarkButResetsTheScore) {
    yard->SetDifficulty(2);
    yard->RecycleSuccessful();
    yard->SetDifficulty(7);
    // Level 7 keeps level 2's bins and its mark of 3, while the one item recycled so far is
    // forgotten.
    EXPECT_TRUE(Find("MetalBin").IsActiveSelf());
    EXPECT_FALSE(Find("BioBin").IsActiveSelf());
    const auto member = [&](std::string_view name) {
        return TypeInfo::Of(*yard).FindField(name)->Get(*yard).AsNumber();
    };
    EXPECT_EQ(member("recycledScore"), 0);
    EXPECT_EQ(member("recycledScoreForNextDifficulty"), 3);
}

}  // namespace
