/*
 * Opens the sticker book with a limit of two stickers and works its parts by direct calls instead
 * of touches. Palette buttons and the sauce bottle both ask the same game for stickers, so its
 * count and list show whether the limit holds. The palette is also refilled from templates made in
 * the test, then emptied.
 */
#include "activities/stickers/ChocolateSauce.h"
#include "activities/stickers/Sticker.h"
#include "activities/stickers/StickerGame.h"
#include "activities/stickers/StickerUIElement.h"
#include "activities/stickers/StickersScrollViewController.h"
#include "support/JourneyTest.h"

namespace {

using namespace Cindergrove::BaseActivities::StickersActivity;
using Cindergrove::Scripts::Interactions::ChocolateSauce;

constexpr auto Tiles = "/StickerBook/Controls/Panel/Strip/Scroll/Tiles";

/// The real book, opened on a short line, with room for two stickers.
class StickerBookTest : public JourneyTest {
protected:
    void SetUp() override {
        LoadJourney("", "- {from: stickers/book, components: {StickerGame: {maxStickers: 2}}}\n");
        StartJourney();
        game = Find<StickerGame>("/StickerBook");
    }

    static Transform& TilesTransform() { return Find(Tiles).GetTransform(); }

    Ref<StickerGame> game;
};

TEST_F(StickerBookTest, AFullPageTakesNoMoreStickersFromThePaletteOrTheBottle) {
    const Ref<StickerUIElement> sun = Find<StickerUIElement>(std::string(Tiles) + "/Sun");
    // One tap more than maxStickers allows: the third must leave the count at 2.
    for (int tap = 0; tap < 3; ++tap) sun->HandleButtonClick();
    EXPECT_EQ(game->CurrentStickersCount(), 2);
    EXPECT_FALSE(game->CanPlaceNewSticker());

    // The bottle is another way to a sticker, so a full page has to turn it down too.
    Find<ChocolateSauce>("/StickerBook/Page/SauceBottle")->RespawnSauce();
    EXPECT_EQ(game->PlacedStickers().size(), 2u);
}

TEST_F(StickerBookTest, ThePaletteCanBeFilledAfreshAndEmptied) {
    const Ref<StickersScrollViewController> palette =
        Find<StickersScrollViewController>("/StickerBook/Controls/Panel/Strip/Scroll");
    std::vector<AssetRef<ObjectTemplate>> buttons;
    for (const char* name : {"Kite", "Drum", "Cake"})
        buttons.push_back(AddTemplate(std::string("stickers/test-") + name,
                                      fmt::format("{{name: {}, from: stickers/button}}", name)));
    // The order is random, so the checks below look at how many buttons there are and at their
    // game, not at which stands where.
    palette->AddAndRandomizeUIElements(buttons);
    Step();
    // An assertion, because the loop below reaches for children 0 to 2 and must not run with
    // fewer.
    ASSERT_EQ(TilesTransform().ChildCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TilesTransform().Child(i).GetObject().GetComponent<StickerUIElement>()->Game(), game);

    palette->RemoveAllStickerUIElements();
    EXPECT_EQ(TilesTransform().ChildCount(), 0);
}

}  // namespace
