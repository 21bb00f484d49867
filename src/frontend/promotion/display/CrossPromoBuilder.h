#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/TextAsset.h"
#include "frontend/promotion/CrosspromoService.h"
#include "frontend/promotion/IconDownloadService.h"

namespace Pellimore::Crosspromo {

/// How the promotion is set up, and what builds its services. With no `serviceUrl` nothing is ever fetched: the
/// built-in campaign and the shipped icons serve.
class CrossPromoBuilder : public DataAsset {
public:
    using StringGetterFactory = std::function<std::shared_ptr<IStringGetter>(const std::string& campaignUrl)>;
    using IconDataCacheFactory = std::function<std::shared_ptr<IconDataCache>()>;
    using EmbeddedIconCacheFactory = std::function<std::shared_ptr<EmbeddedIconCache>()>;

    static void Describe(TypeBuilder<CrossPromoBuilder>& type);

    void Init();
    std::shared_ptr<ICrosspromoService> BuildCrossPromoService();
    std::shared_ptr<IIconDownloadService> BuildIconDownloadService();

    void SetStringGetterFactory(StringGetterFactory factory);
    void SetDownloadIconDataCacheFactory(IconDataCacheFactory factory);
    void SetEmbeddedIconsReadCacheFactory(EmbeddedIconCacheFactory factory);

    const std::string& GetPlatformDefaultJson() const;
    const std::string& ServiceUrl() const { return serviceUrl; }
    void SetServiceUrl(std::string url) { serviceUrl = std::move(url); }
    std::shared_ptr<const CrosspromoPlatform> Platform() const { return platform; }

    /// Whether a request may go out: a service is set and the device has a network.
    bool CanReachService() const;

private:
    /// The services outlive the asset: what they ask holds nothing of it.
    static std::function<bool()> ReachabilityOf(const std::string& serviceUrl);
    std::shared_ptr<IStringGetter> DefaultStringGetter(const std::string& campaignUrl);
    std::shared_ptr<IconDataCache> DefaultIconDataCache() const;
    std::shared_ptr<EmbeddedIconCache> DefaultEmbeddedIconCache() const;

    bool reuseInstances = true;
    Logging::LoggingLevel loggingLevel = Logging::LoggingLevel::Error;
    AssetRef<TextAsset> defaultPlaystoreCampaignJson;
    AssetRef<TextAsset> defaultAppstoreCampaignJson;
    AssetRef<TextAsset> defaultAmazonstoreCampaignJson;
    std::string serviceUrl;
    bool enableEtagCaching = true;
    std::string resourcesIconRoot = "CrosspromoIcons";
    std::string iconFilesystemCacheRoot = "IconCacheRoot";
    int maximumCachedIcons = 5;

    StringGetterFactory stringGetterFactory;
    IconDataCacheFactory downloadedIconDataCacheFactory;
    EmbeddedIconCacheFactory embeddedIconsReadCacheFactory;
    std::shared_ptr<ICrosspromoService> cachedCrossPromoService;
    std::shared_ptr<IIconDownloadService> cachedIconDownloadService;
    std::shared_ptr<Logging::ILogger> baseLogger;
    std::shared_ptr<const CrosspromoPlatform> platform;
};

}  // namespace Pellimore::Crosspromo
