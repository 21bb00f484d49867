#pragma once

#include <map>
#include <optional>

#include "engine/assets/DataAsset.h"
#include "frontend/promotion/Campaign.h"

/// The promotion's display, which knows nothing of the game: it reaches the gate and its texts through these.
namespace Pellimore::CrossPromoUI {

using Crosspromo::IProduct;

/// The display's own texts; not the game's localisation service.
class ILocalizationService {
public:
    enum class LocalizationKey { MoreFrom = 0, Sale = 1, Preorder = 2 };

    virtual ~ILocalizationService() = default;

    virtual std::string GetLocalizedProductName(const IProduct& product) const = 0;
    virtual std::string GetLocalizedText(LocalizationKey key) const = 0;
};

using LocalizationKey = ILocalizationService::LocalizationKey;

/// Plain English.
class NullLocalizationService final : public DataAsset, public ILocalizationService {
public:
    static void Describe(TypeBuilder<NullLocalizationService>&) {}

    std::string GetLocalizedProductName(const IProduct& product) const override { return product.Name(); }
    std::string GetLocalizedText(LocalizationKey key) const override;
};

/// The game's terms under "CrossPromo/".
class CGVLocalizationService final : public DataAsset, public ILocalizationService {
public:
    static void Describe(TypeBuilder<CGVLocalizationService>&) {}

    std::string GetLocalizedProductName(const IProduct& product) const override;
    std::string GetLocalizedText(LocalizationKey key) const override;
};

/// Which of our apps a store identifier belongs to: each has one scheme name, and a title term made from it.
namespace CrossPromoLocalizationTerms {

inline constexpr auto PebblePals = "pebblepals";
inline constexpr auto PuddleBakery = "puddlebakery";
inline constexpr auto LanternOwl = "lanternowl";
inline constexpr auto TidepoolBand = "tidepoolband";

bool TryGetSchemeName(const std::string& bundleId, std::string& schemeName);
/// "CrossPromo/" + the scheme name + "_title", translated.
std::string Title(const std::string& schemeName);

}  // namespace CrossPromoLocalizationTerms

}  // namespace Pellimore::CrossPromoUI
