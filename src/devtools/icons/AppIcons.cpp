/*
 * Derives a family of app icons from a single store picture, and answers questions about alternate
 * icons with fixed replies. A table gives each icon its name suffix, pixel size, point size, idiom
 * and scale; GetTexture scales the store picture by that row, and GetIcon describes the result for
 * a catalogue. Pictures are not cached, so each request scales again. The demo component keeps the
 * last replies as text and writes them to its label.
 */
#include "devtools/icons/AppIcons.h"

#include "engine/base/EnumName.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/ContainerCodecs.h"
#include "engine/ui/graphics/Label.h"

namespace Pellimore::AppIcons {
namespace {

using Idiom = AppIcon::Idiom;
using Scale = AppIcon::Scale;

// In each row, pixels equal points times the scale factor: 83.5 points at Double make 167 pixels.
struct Row {
    const char* suffix;
    int pixels;
    float points;
    Idiom idiom;
    Scale scale;
};

// Rows are found by the number of their IconRow, so both lists must keep the same order and
// length. A row too few would still compile and leave a last entry with a null suffix and no size.
constexpr std::array<Row, IconCount> Rows{{
    {"-Store-1024", 1024, 1024, Idiom::Marketing, Scale::Original},
    {"-iPad-76", 76, 76, Idiom::IPad, Scale::Original},
    {"-iPad-152", 152, 76, Idiom::IPad, Scale::Double},
    {"-iPad-167", 167, 83.5f, Idiom::IPad, Scale::Double},
    {"-iPad-Spotlight-40", 40, 40, Idiom::IPad, Scale::Original},
    {"-iPad-Spotlight-80", 80, 40, Idiom::IPad, Scale::Double},
    {"-iPad-Settings-29", 29, 29, Idiom::IPad, Scale::Original},
    {"-iPad-Settings-58", 58, 29, Idiom::IPad, Scale::Double},
    {"-iPad-Notification-20", 20, 20, Idiom::IPad, Scale::Original},
    {"-iPad-Notification-40", 40, 20, Idiom::IPad, Scale::Double},
    {"-iPhone-120", 120, 60, Idiom::IPhone, Scale::Double},
    {"-iPhone-180", 180, 60, Idiom::IPhone, Scale::Triple},
    {"-iPhone-Spotlight-80", 80, 40, Idiom::IPhone, Scale::Double},
    {"-iPhone-Spotlight-120", 120, 40, Idiom::IPhone, Scale::Triple},
    {"-iPhone-Settings-58", 58, 29, Idiom::IPhone, Scale::Double},
    {"-iPhone-Settings-87", 87, 29, Idiom::IPhone, Scale::Triple},
    {"-iPhone-Notifications-40", 40, 20, Idiom::IPhone, Scale::Double},
    {"-iPhone-Notifications-60", 60, 20, Idiom::IPhone, Scale::Triple},
}};

// A value outside the enum makes at() throw std::out_of_range instead of reading past the table.
const Row& RowOf(IconRow row) { return Rows.at(static_cast<std::size_t>(row)); }

}  // namespace

// The picture lends only its name and is not kept. It must not be null, which GetIcon checks
// before it comes here.
AppIcon::AppIcon(const AssetRef<Texture>& picture, float width, float height, Idiom idiom, Scale scale,
                 std::string platform)
    : size(width, height),
      fileName(picture->Asset::Name() + ".png"),
      platform(std::move(platform)),
      idiom(idiom),
      scale(scale) {}

// The enumerator's spelling is part of the output: IPhone becomes "iphone", so renaming one
// changes the text. Marketing is the exception because its listed name cannot be had by lowering
// the case.
std::string AppIcon::GetIdiom() const {
    return idiom == Idiom::Marketing ? "ios-marketing" : Strings::ToLower(EnumName(idiom));
}

// The enum's values are the factors themselves, so Triple, which is 3, gives "3x".
std::string AppIcon::GetScale() const { return std::to_string(static_cast<int>(scale)) + "x"; }

void AppIconSet::IconExportSettings::Describe(TypeBuilder<IconExportSettings>& type) {
    type.Field("BackgroundColor", &IconExportSettings::BackgroundColor);
    type.Field("FillPercentage", &IconExportSettings::FillPercentage);
    type.Field("FilterMode", &IconExportSettings::FilterMode);
    type.Field("ScaleMode", &IconExportSettings::ScaleMode);
}

void AppIconSet::Describe(TypeBuilder<AppIconSet>& type) {
    type.Field("name", &AppIconSet::name);
    type.Field("Settings", &AppIconSet::Settings);
    type.Field("appStore", &AppIconSet::appStore);
}

AssetRef<Texture> AppIconSet::GetDefaultTexture(const std::string& pictureName, int width, int height) const {
    if (!appStore) return nullptr;
    // The name goes on the new picture; the store picture keeps its own, from which the other
    // icons' names are built.
    AssetRef<Texture> picture = TextureScaler::ScaleTexture(appStore, width, height, Settings.FilterMode);
    picture->SetName(pictureName);
    return picture;
}

// With a store picture named "Icon", IPadPro167x167 gives a picture of 167 by 167 named
// "Icon-iPad-167".
AssetRef<Texture> AppIconSet::GetTexture(IconRow row) const {
    if (!appStore) return nullptr;
    const Row& shape = RowOf(row);
    return GetDefaultTexture(appStore->Asset::Name() + shape.suffix, shape.pixels, shape.pixels);
}

// For that same row the icon is listed as "Icon-iPad-167.png", 83.5 points a side at "2x". Every
// call scales a picture, of which the icon keeps just the name.
std::optional<AppIcon> AppIconSet::GetIcon(IconRow row) const {
    const AssetRef<Texture> picture = GetTexture(row);
    if (!picture) return std::nullopt;
    const Row& shape = RowOf(row);
    return AppIcon(picture, shape.points, shape.points, shape.idiom, shape.scale);
}

// Scales once for every row on each call. Without a store picture the array has its full length,
// but all entries are null.
std::array<AssetRef<Texture>, IconCount> AppIconSet::Textures() const {
    std::array<AssetRef<Texture>, IconCount> pictures;
    for (int i = 0; i < IconCount; ++i) pictures[i] = GetTexture(IconRow(i));
    return pictures;
}

// Points, not pixels, read straight from the table, so this works without a store picture too.
std::array<Vec2, IconCount> AppIconSet::Sizes() const {
    std::array<Vec2, IconCount> sizes;
    for (int i = 0; i < IconCount; ++i) sizes[i] = Vec2(Rows[i].points);
    return sizes;
}

void AppIconCatalog::Describe(TypeBuilder<AppIconCatalog>& type) {
    type.Base<DataAsset>();
    type.Field("icons", &AppIconCatalog::icons);
}

bool iOS::AppIconCatalog::SupportsAlternateIcons() {
    Log::Info("SupportsAlternateIcons is not supported on this device.");
    return false;
}

std::string iOS::AppIconCatalog::AlternateIconName() {
    Log::Info("AlternateIconName is not supported on this device.");
    return "";
}

void iOS::AppIconCatalog::SetAlternateIconName(const std::string& /*iconName*/) {
    Log::Info("SetAlternateIconName is not supported on this device.");
}

void AlternateIconsDemo::Describe(TypeBuilder<AlternateIconsDemo>& type) {
    type.Field("statusText", &AlternateIconsDemo::statusText);
    type.Operation("GetSupportsAlternateIcons", &AlternateIconsDemo::GetSupportsAlternateIcons);
    type.Operation("GetAlternateIconName", &AlternateIconsDemo::GetAlternateIconName);
    type.Operation("ChangeIcon", &AlternateIconsDemo::ChangeIcon);
    type.Operation("ChangeIconToDefault", &AlternateIconsDemo::ChangeIconToDefault);
}

// Only the text is stored here; the label shows it at the next OnFrame.
void AlternateIconsDemo::GetSupportsAlternateIcons() {
    supportsAlternateIcons = Strings::TrueOrFalse(iOS::AppIconCatalog::SupportsAlternateIcons());
}

void AlternateIconsDemo::GetAlternateIconName() { alternateIconName = iOS::AppIconCatalog::AlternateIconName(); }

void AlternateIconsDemo::ChangeIcon(std::string iconName) { iOS::AppIconCatalog::SetAlternateIconName(iconName); }

void AlternateIconsDemo::ChangeIconToDefault() { iOS::AppIconCatalog::SetAlternateIconName(""); }

// Rewrites the label every frame, so no query has to refresh it. A demo without a label is
// allowed, and a question not yet asked reads "(Empty)".
void AlternateIconsDemo::OnFrame() {
    if (statusText) {
        statusText->SetText("supportsAlternateIcons = " + supportsAlternateIcons +
                            "\nalternateIconName = " + alternateIconName);
    }
}

}  // namespace Pellimore::AppIcons
