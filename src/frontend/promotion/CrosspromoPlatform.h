/*
 * Describes what differs between stores: where the campaign file lies, which field identifies a
 * product and how its page is addressed. One concrete class serves them all, because the
 * differences are held as a flavour string and two functions given by the factories. The campaign
 * conversion compares a product's identifier with the running app's to leave that app out.
 */
#pragma once

#include <functional>
#include <string>

#include "frontend/promotion/CampaignRecords.h"

namespace Pellimore::Crosspromo {

/// Which store's campaign and pages to use.
class ICrosspromoPlatform {
public:
    virtual ~ICrosspromoPlatform() = default;

    // The file is chosen by the identifier passed in, not by the one the platform holds.
    virtual std::string BuildCampaignUrl(const std::string& baseUrl, const std::string& bundleId) const = 0;
    virtual std::string GetCorrectBundleId(const Serialization::SerializedProduct& product) const = 0;
    virtual std::string GetStoreUrl(const Serialization::SerializedProduct& product) const = 0;
    /// The running app's own identifier.
    virtual const std::string& BundleId() const = 0;
};

class CrosspromoPlatform final : public ICrosspromoPlatform {
public:
    using Selector = std::function<std::string(const Serialization::SerializedProduct&)>;

    /// The one in use.
    static CrosspromoPlatform Playstore(std::string bundleId);
    static CrosspromoPlatform Appstore(std::string bundleId);
    static CrosspromoPlatform Amazonstore(std::string bundleId);
    static CrosspromoPlatform Unknown(std::string bundleId);

    // Both functions must be callable: an empty `std::function` throws `std::bad_function_call`
    // once a product is converted.
    CrosspromoPlatform(std::string campaignFlavor, std::string bundleId, Selector bundleSelector,
                       Selector storePageBuilder);

    std::string BuildCampaignUrl(const std::string& baseUrl, const std::string& bundleId) const override;
    std::string GetCorrectBundleId(const Serialization::SerializedProduct& product) const override {
        return bundleSelector(product);
    }
    std::string GetStoreUrl(const Serialization::SerializedProduct& product) const override {
        return storePageBuilder(product);
    }
    const std::string& BundleId() const override { return bundleId; }

    // Not part of the interface, so the service has to cast to this class to log it.
    std::string ToString() const { return "[CrosspromoPlatform:" + campaignFlavor + " - " + bundleId + "]"; }

private:
    std::string campaignFlavor;
    std::string bundleId;
    Selector bundleSelector;
    Selector storePageBuilder;
};

}  // namespace Pellimore::Crosspromo
