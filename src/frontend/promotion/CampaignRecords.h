#pragma once

#include <optional>
#include <string>
#include <vector>

/// The campaign file as it is written: every key has its default, and unknown keys are passed over.
namespace Pellimore::Crosspromo::Serialization {

struct SerializedIcon {
    std::string url;  ///< Absolute when it begins with "http", else under the service's address.
    std::string checksum;
};

struct SerializedProduct {
    std::string name;
    std::string playstore_bundle_id;
    std::string appstore_app_id;
    std::string appstore_bundle_id;
    std::string amazonstore_bundle_id;
    SerializedIcon icon;
    SerializedIcon small_icon;
    int priority = -1;
    bool is_active = true;
    bool in_preorder = false;
    bool has_promotional_offer = false;
};

struct CtaSerializedCampaign {
    int campaign_id = -1;
    std::vector<SerializedProduct> products;
};

struct SerializedCampaign {
    int campaign_id = -1;
    std::string version;
    std::vector<SerializedProduct> products;
    CtaSerializedCampaign cta_campaign;
};

/// Throws `DataError` for text that is not JSON, or for a key whose value has the wrong type.
SerializedCampaign ParseCampaign(const std::string& json);

}  // namespace Pellimore::Crosspromo::Serialization
