/*
 * Tests that the cart's crystals, passengers and clothing survive from one part of a journey to
 * the next through the static records in GameContext. ArriveWith fills the records and starts the
 * meadow, which loads the cart from them; invoking OnJourneyNextPartReached writes what is aboard
 * back into them. The tests compare both directions.
 */
#include "activities/crystals/CrystalsDraggableObject.h"
#include "core/context/GameContext.h"
#include "support/GameTest.h"
#include "trains/journey/JourneyController.h"
#include "world/clothing/HumanClothing.h"
#include "world/passengers/Human.h"

namespace {

using Strings = std::vector<std::string>;

class CartItemPersistencyTest : public GameTest {
protected:
    /// Starts the meadow with these records, and waits until its cart is coupled.
    void ArriveWith(Strings crystals, std::vector<std::pair<int, std::string>> humans,
                    std::vector<std::pair<int, Strings>> clothing) {
        // The records must be in place before StartGame, since the cart is filled from them as the
        // journey starts.
        GameContext::journeyPersistantItems = std::move(crystals);
        GameContext::humansInCartPersistant = std::move(humans);
        GameContext::clothingItemsPersistant = std::move(clothing);
        StartGame("Journey-Meadow");
        journey = Find<JourneyController>("/Journey");
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(journey->CartItemContainer()); }));
        StepSeconds(0.5f);
    }

    Strings CrystalsAboard() const {
        Strings sizes;
        for (const Ref<DraggableObject>& item : journey->CartItemContainer()->Items()) {
            if (const auto crystal = item.As<CrystalsDraggableObject>()) sizes.push_back(EnumName(crystal->Size()));
        }
        return sizes;
    }

    static Strings Wearing(const Human& human) {
        Strings names;
        for (const Ref<HumanClothing>& item : human.GetClothingItems()) {
            names.push_back(EnumName(item->TypeOfClothing()) + "_" + std::to_string(item->ItemID()));
        }
        // Sorted so that the comparison doesn't depend on the order in which the items were put
        // on.
        std::ranges::sort(names);
        return names;
    }

    Ref<JourneyController> journey;
};

TEST_F(CartItemPersistencyTest, CrystalsComeBackInOrderAndUnknownSizesAreSkipped) {
    ArriveWith({"Three", "Three", "Nine", "Seven"}, {}, {});
    EXPECT_EQ(CrystalsAboard(), (Strings{"Three", "Three", "Seven"}));
    // Loading uses the record up; the save below has to fill it anew.
    EXPECT_TRUE(GameContext::journeyPersistantItems.empty());
    for (const Ref<DraggableObject>& item : journey->CartItemContainer()->Items()) {
        EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 0.8f);
    }

    journey->OnJourneyNextPartReached.Invoke();
    EXPECT_EQ(GameContext::journeyPersistantItems, (Strings{"Three", "Three", "Seven"}));
}

TEST_F(CartItemPersistencyTest, PassengersSitOnTheirSeatsAndAreDressedAgainOnce) {
    // Seat 1 is named twice and the first entry, Woman, wins over OldMan. Seat 5 yields no
    // passenger in the save below, and the repeated Scarf_1 is worn once.
    ArriveWith({}, {{1, "Woman"}, {0, "Boy"}, {5, "Man"}, {1, "OldMan"}}, {{1, {"Scarf_1", "Gloves_0", "Scarf_1"}}});
    const Ref<Human> woman = journey->GetHumanAtCartIndex(1);
    ASSERT_TRUE(woman);
    EXPECT_EQ(woman->CurrentType, Human::HumanType::Woman);
    EXPECT_EQ(Wearing(*woman), (Strings{"Gloves_0", "Gloves_0", "Scarf_1"}));  // Gloves come in pairs.
    ASSERT_TRUE(journey->GetHumanAtCartIndex(0));
    EXPECT_EQ(journey->GetHumanAtCartIndex(0)->CurrentType, Human::HumanType::Boy);
    EXPECT_TRUE(GameContext::clothingItemsPersistant.empty());

    // The save goes seat by seat along the train, one entry to a key, each item once.
    journey->OnJourneyNextPartReached.Invoke();
    const std::vector<std::pair<int, std::string>> expected{{0, "Boy"}, {1, "Woman"}};
    EXPECT_EQ(GameContext::humansInCartPersistant, expected);
    ASSERT_EQ(GameContext::clothingItemsPersistant.size(), 2u);
    // The boy wears nothing but still gets his entry, with an empty list.
    EXPECT_EQ(GameContext::clothingItemsPersistant[0], (std::pair<int, Strings>{0, {}}));
    EXPECT_EQ(GameContext::clothingItemsPersistant[1].first, 1);
    Strings saved = GameContext::clothingItemsPersistant[1].second;
    std::ranges::sort(saved);
    EXPECT_EQ(saved, (Strings{"Gloves_0", "Scarf_1"}));
}

TEST_F(CartItemPersistencyTest, AnEmptyCartSavesEmptyRecords) {
    ArriveWith({}, {}, {});
    // Set after the arrival, so these stale entries can only vanish if the save replaces the
    // records instead of adding to them.
    GameContext::journeyPersistantItems = {"One"};
    GameContext::humansInCartPersistant = {{3, "Girl"}};
    journey->OnJourneyNextPartReached.Invoke();
    EXPECT_TRUE(GameContext::journeyPersistantItems.empty());
    EXPECT_TRUE(GameContext::humansInCartPersistant.empty());
    EXPECT_TRUE(GameContext::clothingItemsPersistant.empty());
}

}  // namespace
