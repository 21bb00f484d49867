#pragma once

#include "frontend/promotion/Campaign.h"
#include "frontend/promotion/CrosspromoPlatform.h"
#include "frontend/promotion/TextRequests.h"

namespace Pellimore::Crosspromo {

/// A campaign that may take some frames to arrive: advance it once a frame until `MoveNext` answers false.
class ICampaignRequest {
public:
    virtual ~ICampaignRequest() = default;

    virtual bool MoveNext() = 0;
    /// Null until the request is finished.
    virtual std::shared_ptr<const Campaign> GetCampaign() = 0;
};

class ICrosspromoService {
public:
    virtual ~ICrosspromoService() = default;
    virtual std::shared_ptr<ICampaignRequest> GetCampaign() = 0;
};

/// Throws `DataError` when the version's major number is not 1. Drops inactive products and the running app itself.
Campaign ToCampaign(const Serialization::SerializedCampaign& campaign, const ICrosspromoPlatform& platform);

class CrosspromoService final : public ICrosspromoService, public std::enable_shared_from_this<CrosspromoService> {
public:
    static constexpr int SupportedVersion = 1;

    CrosspromoService(const std::string& defaultCampaignJson, std::shared_ptr<const ICrosspromoPlatform> platform,
                      std::shared_ptr<IStringGetter> stringGetter, std::shared_ptr<Logging::ILogger> logger);

    std::shared_ptr<ICampaignRequest> GetCampaign() override;

private:
    class PendingRequest;

    std::shared_ptr<const Campaign> Deserialize(const std::string& text) const;
    /// An empty campaign when even the built-in one will not do.
    std::shared_ptr<const Campaign> DefaultCampaign() const;

    Serialization::SerializedCampaign defaultCampaign;
    std::shared_ptr<const ICrosspromoPlatform> platform;
    std::shared_ptr<IStringGetter> stringGetter;
    std::shared_ptr<Logging::ILogger> logger;
};

}  // namespace Pellimore::Crosspromo
