/*
 * Checks that a set of app icons derives its sizes, names and pixels from one store picture, and
 * that the alternate icon demo reports a device without that feature. StorePicture() paints a
 * gradient whose red value tells which source column a scaled pixel came from.
 */
#include "devtools/icons/AppIcons.h"
#include "engine/ui/graphics/Label.h"
#include "support/EngineTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsSupersetOf;
using testing::SizeIs;
using namespace Pellimore::AppIcons;

using AppIconsTest = EngineTest;

AssetRef<Texture> StorePicture() {
    Bitmap pixels({1024, 1024});
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) pixels.At(x, y) = {static_cast<std::uint8_t>(x / 4), 0, 255, 255};
    }
    AssetRef<Texture> picture = MakeAsset<Texture>(std::move(pixels));
    // The part after the last slash, Cindergrove, becomes the start of the derived asset and file
    // names.
    picture->SetName("icons/Cindergrove");
    return picture;
}

TEST_F(AppIconsTest, OneStorePictureMakesTheWholeFamily) {
    const AppIconSet set{"main", {}, StorePicture()};
    const AssetRef<Texture> pro = set.IPadPro167x167Texture();
    EXPECT_EQ(pro->Size(), IntVec2(167, 167));
    EXPECT_EQ(pro->AssetName(), "Cindergrove-iPad-167");
    // Red is x / 4 rounded down, so 254 stands for source columns 1016 to 1019; column 166 of 167
    // begins at 166 * 1024 / 167, about 1017.9.
    EXPECT_EQ(pro->Pixels().At(166, 0).r, 254) << "the last column comes from near the source's last";
    const AppIcon icon = set.IPadPro167x167Icon().value();
    // Icon sizes are in points: 167 pixels at a scale of 2x make 83.5.
    EXPECT_EQ(icon.size, Vec2(83.5f));
    EXPECT_EQ(icon.GetIdiom(), "ipad");
    EXPECT_EQ(icon.GetScale(), "2x");
    const AppIcon store = set.AppStoreIcon().value();
    EXPECT_EQ(store.GetIdiom(), "ios-marketing");
    EXPECT_EQ(store.fileName, "Cindergrove-Store-1024.png");
    EXPECT_EQ(set.Sizes()[9], Vec2(20));
    EXPECT_EQ(set.GetTexture(IconRow::IPadNotifications40x40)->AssetName(), "Cindergrove-iPad-Notification-40");

    const AppIconSet empty;
    EXPECT_THAT(empty.Textures(), Each(Eq(nullptr)));
    EXPECT_FALSE(empty.AppStoreIcon());
}

TEST_F(AppIconsTest, TheDemoSaysTheFeatureIsMissing) {
    Register<AlternateIconsDemo>();
    LoadScene("[{name: Demo, components: {Label: {}, AlternateIconsDemo: {statusText: Demo}}}]");
    const auto demo = Find<AlternateIconsDemo>("Demo");
    demo->GetSupportsAlternateIcons();
    demo->GetAlternateIconName();
    EXPECT_EQ(log.Count("SupportsAlternateIcons is not supported on this device."), 1);
    EXPECT_EQ(log.Count("AlternateIconName is not supported on this device."), 1);
    // The label takes the two answers when a frame runs.
    Step();
    EXPECT_EQ(Find<Label>("Demo")->GetText(), "supportsAlternateIcons = False\nalternateIconName = ");
}

}  // namespace
