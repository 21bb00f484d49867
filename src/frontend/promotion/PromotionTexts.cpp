/*
 * Supplies the display's labels and product titles. One service answers with fixed English words,
 * the other asks the game's term table. For a title, the product's store identifier is first
 * mapped to a scheme name, which then forms the key of the term; a product missing from that map
 * keeps the name given in the campaign.
 */
#include "frontend/promotion/PromotionTexts.h"

#include "engine/base/Log.h"
#include "engine/content/TermTable.h"

namespace Pellimore::CrossPromoUI {

std::string NullLocalizationService::GetLocalizedText(LocalizationKey key) const {
    switch (key) {
        case LocalizationKey::MoreFrom: return "More From";
        case LocalizationKey::Sale: return "SALE!";
        case LocalizationKey::Preorder: return "PRE-ORDER";
    }
    // Reached only by a value outside the enumeration, as each label returns from the switch.
    return "";
}

std::string CGVLocalizationService::GetLocalizedText(LocalizationKey key) const {
    switch (key) {
        case LocalizationKey::MoreFrom: return TermTable::Translate("CrossPromo/more_from");
        case LocalizationKey::Sale: return TermTable::Translate("CrossPromo/sale_label");
        // This term says "preregister" where the key says `Preorder`, so renaming one does not
        // carry over to the other.
        case LocalizationKey::Preorder: return TermTable::Translate("CrossPromo/preregister_label");
    }
    return "";
}

std::string CGVLocalizationService::GetLocalizedProductName(const IProduct& product) const {
    std::string scheme;
    // `scheme` is filled only when the look-up succeeds, so it must not be used after a false
    // answer.
    if (CrossPromoLocalizationTerms::TryGetSchemeName(product.BundleId(), scheme))
        return CrossPromoLocalizationTerms::Title(scheme);
    Log::Warning(
        "[CROSS PROMO LOCALISATION] Bundle ID not recognised in known localisation terms, falling back to Product "
        "Name.");
    return product.Name();
}

namespace CrossPromoLocalizationTerms {
namespace {

/// Each app under each store's identifier for it.
const std::map<std::string, std::string, std::less<>> schemeNames{
    {"com.pellimore.pebblepals", PebblePals},
    {"com.pellimore.pebblepals.kids", PebblePals},
    {"1620448115", PebblePals},
    {"com.pellimore.puddlebakery", PuddleBakery},
    {"1620448240", PuddleBakery},
    {"com.pellimore.lanternowl", LanternOwl},
    {"com.pellimore.lanternowl.kids", LanternOwl},
    {"1620448377", LanternOwl},
    {"com.pellimore.tidepoolband", TidepoolBand},
    {"1620448512", TidepoolBand},
};

}  // namespace

// The match is exact and case-sensitive, and numeric identifiers are compared as text. On a miss
// `schemeName` is left as it was.
bool TryGetSchemeName(const std::string& bundleId, std::string& schemeName) {
    Log::Info("Attempting to get scheme name for Bundle ID: {}", bundleId);
    const auto found = schemeNames.find(bundleId);
    if (found == schemeNames.end()) return false;
    schemeName = found->second;
    return true;
}

// A scheme named "x" is looked up as "CrossPromo/x_title", so a new app needs both a map entry and
// a term of that form.
std::string Title(const std::string& schemeName) { return TermTable::Translate("CrossPromo/" + schemeName + "_title"); }

}  // namespace CrossPromoLocalizationTerms

}  // namespace Pellimore::CrossPromoUI
