/*
 * Covers three parts of the promotion display: the order of slides in the strip, the growth of
 * cells in the grid, and what a product tile shows. The first two are plain functions tested with
 * numbers alone. The tile tests build the real template offline, hand it one product through Show
 * and read back its tabs, labels and icon.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "frontend/promotion/display/CrossPromoBuilder.h"
#include "frontend/promotion/display/CrosspromoProductView.h"
#include "frontend/promotion/display/DisplaySlot.h"
#include "frontend/promotion/display/GridLayoutResizer.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using namespace Pellimore::Crosspromo;
using namespace Pellimore::CrossPromoUI;

/// The slides as letters: I for an icon, M for "More From".
std::string Pattern(int icons, int groupSize) {
    // The sprites are empty references, as only their count matters to the pattern.
    const std::vector<AssetRef<Sprite>> sprites(static_cast<std::size_t>(icons));
    std::string pattern;
    for (const DisplayData& slide : SlidesOf(sprites, groupSize, nullptr)) pattern += slide.useMoreFromText ? 'M' : 'I';
    return pattern;
}

TEST(PromotionStrip, EachGroupOfIconsIsFollowedByAMoreFromSlide) {
    // Seven icons in threes make groups of 3, 3 and 1, and the short last group gets its closing
    // slide too. A group size of 0 puts all icons in one group, and no icons give no slides.
    EXPECT_EQ(Pattern(7, 3), "IIIMIIIMIM");
    EXPECT_EQ(Pattern(3, 3), "IIIM");
    EXPECT_EQ(Pattern(4, 0), "IIIIM");
    EXPECT_EQ(Pattern(0, 3), "");
}

TEST(PromotionGrid, CellsGrowToFillTheRowButNoMoreThanTheirLimit) {
    // The gap is added to both sides: (1000 + 20) / (300 + 20) = 3.1875 cells fit, and sharing
    // that among 3 whole cells gives 1.0625. Asking for 5 cells changes nothing, since 3 is all
    // that fits. With 2 the factor would be about 1.59 and stops at the limit of 1.2. A row of 200
    // holds less than one cell, and the factor stays at 1.
    EXPECT_FLOAT_EQ(GridLayoutResizer::GrowthFactor(1000, 300, 20, 3, 1.2f), 3.1875f / 3);
    EXPECT_FLOAT_EQ(GridLayoutResizer::GrowthFactor(1000, 300, 20, 5, 1.2f), 3.1875f / 3);
    EXPECT_FLOAT_EQ(GridLayoutResizer::GrowthFactor(1000, 300, 20, 2, 1.2f), 1.2f);
    EXPECT_FLOAT_EQ(GridLayoutResizer::GrowthFactor(200, 300, 20, 2, 1.2f), 1);
}

/// A tile of the real template, given an app by hand.
class PromotionTileTest : public GameTest {
protected:
    PromotionTileTest() {
        Restart();
        StartGame("Splash");
        // Set before the icon service is built, so the tiles have to make do with icons shipped
        // with the game.
        Device::Facts().reachability = NetworkReachability::None;
        icons = RequireAsset<CrossPromoBuilder>("promotion/builder")->BuildIconDownloadService();
        LoadScene("[{from: ui/canvas, children: [{from: promotion/product-tile}]}]");
        tile = Find<CrosspromoProductView>("ProductTile");
    }

    void Show(ProductData data) {
        tile->Init(std::make_shared<Product>(std::move(data)), icons);
        Step();
    }

    std::shared_ptr<IIconDownloadService> icons;
    ::Ref<CrosspromoProductView> tile;
};

TEST_F(PromotionTileTest, AnAppInPreorderShowsOnlyThatTabAndAnUnknownOneHasNoIcon) {
    // Both flags are set on purpose: preorder takes precedence and the sale tab stays hidden.
    Show({.name = "Someone Else's", .bundleId = "org.example.app", .inPreorder = true, .hasPromotionalOffer = true});
    EXPECT_TRUE(Find("ProductTile/PreorderTab").IsActiveSelf());
    EXPECT_FALSE(Find("ProductTile/SaleTab").IsActiveSelf());
    EXPECT_EQ(Find<Label>("ProductTile/PreorderTab/Label")->GetText(), "COMING SOON");
    EXPECT_EQ(Find<Label>("ProductTile/Title")->GetText(), "Someone Else's");
    EXPECT_EQ(log.Count("Bundle ID not recognised in known localisation terms"), 1);
    EXPECT_FALSE(Find("ProductTile/Icon/Loading").IsActiveSelf());
    EXPECT_EQ(Find<Image>("ProductTile/Icon")->GetSprite(), RequireAsset<Sprite>("promotion/no-icon"));
}

TEST_F(PromotionTileTest, OurAppOnOfferHasItsShippedIconItsTitleAndASaleTab) {
    Show({.name = "Owl", .bundleId = "com.pellimore.lanternowl", .hasPromotionalOffer = true});
    EXPECT_TRUE(Find("ProductTile/SaleTab").IsActiveSelf());
    EXPECT_FALSE(Find("ProductTile/PreorderTab").IsActiveSelf());
    // The product calls itself "Owl"; for a known bundle identifier the game's own title is shown
    // instead.
    EXPECT_EQ(Find<Label>("ProductTile/Title")->GetText(), "Lantern Owl");
    EXPECT_NE(Find<Image>("ProductTile/Icon")->GetSprite(), RequireAsset<Sprite>("promotion/no-icon"));
}

}  // namespace
