#pragma once

#include <array>
#include <optional>

#include "devtools/icons/TextureScaler.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/SceneComponent.h"

class Label;

namespace Pellimore::AppIcons {

/// One picture of an asset catalogue: its size in points before scaling, and how it is listed.
struct AppIcon {
    enum class Idiom { IPhone, IPad, Universal, Marketing };
    enum class Scale { Original = 1, Double = 2, Triple = 3 };

    AppIcon(const AssetRef<Texture>& picture, float width, float height, Idiom idiom, Scale scale,
            std::string platform = "");

    /// "ios-marketing", "iphone", "ipad" or "universal".
    std::string GetIdiom() const;
    /// "1x", "2x" or "3x".
    std::string GetScale() const;

    Vec2 size;
    std::string fileName;
    std::string platform;
    Idiom idiom;
    Scale scale;
};

/// The icons that one store picture makes, in the order of the catalogue.
enum class IconRow {
    AppStore,
    IPad76x76,
    IPad152x152,
    IPadPro167x167,
    IPadSpotlight40x40,
    IPadSpotlight80x80,
    IPadSettings29x29,
    IPadSettings58x58,
    IPadNotifications20x20,
    IPadNotifications40x40,
    IPhone120x120,
    IPhone180x180,
    IPhoneSpotlight80x80,
    IPhoneSpotlight120x120,
    IPhoneSettings58x58,
    IPhoneSettings87x87,
    IPhoneNotifications40x40,
    IPhoneNotifications60x60,
};

inline constexpr int IconCount = 18;

/// The whole family of home-screen, settings, spotlight, notification and store icons of one 1024-pixel picture.
struct AppIconSet {
    struct IconExportSettings {
        static void Describe(TypeBuilder<IconExportSettings>& type);

        Color BackgroundColor = Color::White;
        int FillPercentage = 100;
        FilterMode FilterMode = FilterMode::Trilinear;
        enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit } ScaleMode = ScaleMode::ScaleToFit;
    };

    static void Describe(TypeBuilder<AppIconSet>& type);

    /// Made anew on every call; none without a store picture.
    AssetRef<Texture> GetTexture(IconRow row) const;
    std::optional<AppIcon> GetIcon(IconRow row) const;
    AssetRef<Texture> GetDefaultTexture(const std::string& pictureName, int width, int height) const;
    std::array<AssetRef<Texture>, IconCount> Textures() const;
    std::array<Vec2, IconCount> Sizes() const;

    AssetRef<Texture> AppStoreTexture() const { return GetTexture(IconRow::AppStore); }
    std::optional<AppIcon> AppStoreIcon() const { return GetIcon(IconRow::AppStore); }
    AssetRef<Texture> IPadPro167x167Texture() const { return GetTexture(IconRow::IPadPro167x167); }
    std::optional<AppIcon> IPadPro167x167Icon() const { return GetIcon(IconRow::IPadPro167x167); }

    std::string name;
    IconExportSettings Settings;
    AssetRef<Texture> appStore;  ///< 1024 by 1024.
};

class AppIconCatalog : public DataAsset {
public:
    static void Describe(TypeBuilder<AppIconCatalog>& type);

    std::vector<AppIconSet> icons;
};

namespace iOS {

/// The alternate icons of a phone system that this platform is not: each call says so in the log.
struct AppIconCatalog {
    static bool SupportsAlternateIcons();
    static std::string AlternateIconName();
    static void SetAlternateIconName(const std::string& iconName);
};

}  // namespace iOS

/// Buttons of a demo scene that ask about alternate icons, and a label that shows the answers.
class AlternateIconsDemo : public SceneComponent {
public:
    static void Describe(TypeBuilder<AlternateIconsDemo>& type);

    void GetSupportsAlternateIcons();
    void GetAlternateIconName();
    void ChangeIcon(std::string iconName);
    void ChangeIconToDefault();

private:
    void OnFrame() override;

    Ref<Label> statusText;
    std::string supportsAlternateIcons = "(Empty)";
    std::string alternateIconName = "(Empty)";
};

}  // namespace Pellimore::AppIcons
