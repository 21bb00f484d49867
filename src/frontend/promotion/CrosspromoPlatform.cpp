/*
 * Builds the platform description for each store, and the address of its campaign file. Each
 * factory pairs a flavour, which becomes a folder in that address, with two functions that read
 * the store's own fields from a product record. The conversion of a campaign later calls those
 * functions for each active product.
 */
#include "frontend/promotion/CrosspromoPlatform.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/platform/Sha256.h"

namespace Pellimore::Crosspromo {

using Serialization::SerializedProduct;

CrosspromoPlatform CrosspromoPlatform::Playstore(std::string bundleId) {
    return {"playstore", std::move(bundleId), [](const SerializedProduct& p) { return p.playstore_bundle_id; },
            [](const SerializedProduct& p) {
                // Encoding keeps an identifier with characters such as "&" or "#" inside this one
                // parameter.
                return "https://play.google.com/store/apps/details?id=" + Strings::PercentEncode(p.playstore_bundle_id);
            }};
}

CrosspromoPlatform CrosspromoPlatform::Appstore(std::string bundleId) {
    // Two different fields serve here: products are told apart by the bundle identifier, while the
    // page is found by the app id.
    return {"appstore", std::move(bundleId), [](const SerializedProduct& p) { return p.appstore_bundle_id; },
            [](const SerializedProduct& p) {
                return "https://apps.apple.com/app/id" + Strings::PercentEncode(p.appstore_app_id) + "?mt=8";
            }};
}

CrosspromoPlatform CrosspromoPlatform::Amazonstore(std::string bundleId) {
    return {"amazonstore", std::move(bundleId), [](const SerializedProduct& p) { return p.amazonstore_bundle_id; },
            [](const SerializedProduct& p) {
                return "https://www.amazon.com/gp/mas/dl/android?p=" + Strings::PercentEncode(p.amazonstore_bundle_id);
            }};
}

CrosspromoPlatform CrosspromoPlatform::Unknown(std::string bundleId) {
    // Products get an empty identifier and no page. They still pass the running-app check, unless
    // the app's own identifier is empty too.
    const auto nothing = [](const SerializedProduct&) { return std::string(); };
    return {"", std::move(bundleId), nothing, nothing};
}

CrosspromoPlatform::CrosspromoPlatform(std::string campaignFlavor, std::string bundleId, Selector bundleSelector,
                                       Selector storePageBuilder)
    : campaignFlavor(std::move(campaignFlavor)),
      bundleId(std::move(bundleId)),
      bundleSelector(std::move(bundleSelector)),
      storePageBuilder(std::move(storePageBuilder)) {}

std::string CrosspromoPlatform::BuildCampaignUrl(const std::string& baseUrl, const std::string& bundleId) const {
    const std::string digest = Sha256::Hex(bundleId);
    // The first five digits of the hash name a folder, so a digest starting "ab12cd" is looked for
    // under "ab12c/", in a file named by the full digest.
    return baseUrl + "/media/campaigns/" + campaignFlavor + "/" + digest.substr(0, 5) + "/" + digest + ".json";
}

}  // namespace Pellimore::Crosspromo
