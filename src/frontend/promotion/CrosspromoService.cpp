/*
 * Turns campaign text into products ready for display, falling back to a built-in campaign when
 * the text cannot be used. `GetCampaign` asks the string getter for text. If usable text is there
 * at once, the answer is a finished request; otherwise a pending one waits for the text and
 * converts it when first asked. Both paths go through `Deserialize`, which parses, checks the
 * version, then filters and sorts the products for the platform. Failures are thrown as exceptions
 * below this level and caught here, so the caller gets a campaign that may be empty.
 */
#include "frontend/promotion/CrosspromoService.h"

#include <algorithm>
#include <charconv>

#include "engine/base/DataError.h"

namespace Pellimore::Crosspromo {

using Logging::LoggingLevel;
using Serialization::SerializedCampaign;
using Serialization::SerializedProduct;

namespace {

// Only the part before the first dot counts: "1.4.2" and plain "1" pass, "2.0" throws. The whole
// part must be a number, so "1a.0" throws because parsing stops at the "a", and an empty version
// throws because there is no digit to read.
void CheckVersion(const std::string& version) {
    const std::string major = version.substr(0, version.find('.'));
    int number = 0;
    const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), number);
    if (error != std::errc() || end != major.data() + major.size() || number != CrosspromoService::SupportedVersion)
        throw DataError("Campaign version not supported, campaign version {} != supported version {}", major,
                        CrosspromoService::SupportedVersion);
}

std::vector<std::shared_ptr<const IProduct>> ToProducts(const std::vector<SerializedProduct>& products,
                                                        const ICrosspromoPlatform& platform) {
    std::vector<std::shared_ptr<const Product>> kept;
    for (const SerializedProduct& product : products) {
        if (!product.is_active) continue;
        ProductData data{.name = product.name,
                         .bundleId = platform.GetCorrectBundleId(product),
                         .icon = {product.icon.url, product.icon.checksum},
                         .smallIcon = {product.small_icon.url, product.small_icon.checksum},
                         .inPreorder = product.in_preorder,
                         .hasPromotionalOffer = product.has_promotional_offer,
                         .url = platform.GetStoreUrl(product),
                         .priority = product.priority};
        // The identifier depends on the store, so the running app can be recognised only after the
        // platform has picked the right field.
        if (data.bundleId != platform.BundleId()) kept.push_back(std::make_shared<Product>(std::move(data)));
    }
    // Lowest number first, with equal ones left in file order: priorities 2, -1, 0 come out as -1,
    // 0, 2. A product whose file entry gives no priority has -1 and so goes ahead of those with 0
    // or more.
    std::ranges::stable_sort(kept, {}, &Product::Priority);
    return {kept.begin(), kept.end()};
}

// For a campaign that was ready when asked for: there is nothing to advance.
class FinishedRequest final : public ICampaignRequest {
public:
    explicit FinishedRequest(std::shared_ptr<const Campaign> campaign) : campaign(std::move(campaign)) {}

    bool MoveNext() override { return false; }
    std::shared_ptr<const Campaign> GetCampaign() override { return campaign; }

private:
    std::shared_ptr<const Campaign> campaign;
};

}  // namespace

Campaign ToCampaign(const SerializedCampaign& campaign, const ICrosspromoPlatform& platform) {
    // Checked before any product is read, so a file of another major version is refused whole. The
    // nested campaign has no version of its own and relies on this check.
    CheckVersion(campaign.version);
    auto cta = std::make_shared<Campaign>();
    cta->Id = campaign.cta_campaign.campaign_id;
    cta->Products = ToProducts(campaign.cta_campaign.products, platform);
    return {.Id = campaign.campaign_id, .Products = ToProducts(campaign.products, platform), .CtaCampaign = cta};
}

// Waits for the text and converts it on demand. It shares ownership of the service, whose
// platform, logger and built-in campaign it needs when the text arrives, perhaps after the
// service's other owners are gone.
class CrosspromoService::PendingRequest final : public ICampaignRequest {
public:
    PendingRequest(std::shared_ptr<const CrosspromoService> service, TextRequestPtr text)
        : service(std::move(service)), text(std::move(text)) {}

    bool MoveNext() override { return text->MoveNext(); }

    std::shared_ptr<const Campaign> GetCampaign() override {
        if (!text->IsDone()) return nullptr;
        // Converted once and kept, so repeated calls return the same campaign and do not log a
        // second time.
        if (!campaign) campaign = Convert();
        return campaign;
    }

private:
    std::shared_ptr<const Campaign> Convert() const {
        const auto& logger = *service->logger;
        logger.Log(LoggingLevel::Debug, "Deserializing campaign: " + text->Current());
        std::shared_ptr<const Campaign> result;
        // Empty text ends up here as well: it is not JSON, so parsing throws and the built-in
        // campaign takes its place.
        try {
            result = service->Deserialize(text->Current());
        } catch (const std::exception& failure) {
            logger.Log(LoggingLevel::Warning,
                       fmt::format("Exception during campaign deserialization, falling back to default campaign: {}",
                                   failure.what()));
            result = service->DefaultCampaign();
        }
        logger.Log(LoggingLevel::Debug,
                   fmt::format("Campaign returned: Id={} Products Count={}", result->Id, result->Products.size()));
        return result;
    }

    std::shared_ptr<const CrosspromoService> service;
    TextRequestPtr text;
    std::shared_ptr<const Campaign> campaign;
};

// Converted anew at each call, from the record parsed in the constructor. If that parse failed,
// the record still has its empty version, the version check throws, and the result is a campaign
// without products.
std::shared_ptr<const Campaign> CrosspromoService::DefaultCampaign() const {
    try {
        return std::make_shared<Campaign>(ToCampaign(defaultCampaign, *platform));
    } catch (const std::exception& failure) {
        logger->Log(LoggingLevel::Error, std::string("The built-in campaign cannot be used: ") + failure.what());
        return std::make_shared<Campaign>();
    }
}

CrosspromoService::CrosspromoService(const std::string& defaultCampaignJson,
                                     std::shared_ptr<const ICrosspromoPlatform> platform,
                                     std::shared_ptr<IStringGetter> stringGetter,
                                     std::shared_ptr<Logging::ILogger> logger)
    : platform(std::move(platform)), stringGetter(std::move(stringGetter)), logger(std::move(logger)) {
    // Bad built-in text does not stop the service from being made, as downloaded campaigns can
    // still be shown without it.
    try {
        defaultCampaign = Serialization::ParseCampaign(defaultCampaignJson);
    } catch (const std::exception& failure) {
        this->logger->Log(LoggingLevel::Error, std::string("The built-in campaign cannot be read: ") + failure.what());
    }
    const auto* flavour = dynamic_cast<const CrosspromoPlatform*>(this->platform.get());
    this->logger->Log(LoggingLevel::Info,
                      fmt::format("Initialized with platform {}", flavour ? flavour->ToString() : "[unknown]"));
}

std::shared_ptr<const Campaign> CrosspromoService::Deserialize(const std::string& text) const {
    return std::make_shared<Campaign>(ToCampaign(Serialization::ParseCampaign(text), *platform));
}

std::shared_ptr<ICampaignRequest> CrosspromoService::GetCampaign() {
    TextRequestPtr text = stringGetter->Get();
    if (text->IsDone() && !text->Current().empty()) {
        try {
            std::shared_ptr<const Campaign> campaign = Deserialize(text->Current());
            logger->Log(LoggingLevel::Info, fmt::format("Campaign deserialized: Id={} Product Count={}", campaign->Id,
                                                        campaign->Products.size()));
            return std::make_shared<FinishedRequest>(std::move(campaign));
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the pending request falls back, and warns.
        }
    }
    // `shared_from_this` needs the service to be owned by a `shared_ptr` and throws
    // `std::bad_weak_ptr` otherwise. Text that failed above is parsed again by this request, which
    // then logs the reason and falls back.
    return std::make_shared<PendingRequest>(shared_from_this(), std::move(text));
}

}  // namespace Pellimore::Crosspromo
