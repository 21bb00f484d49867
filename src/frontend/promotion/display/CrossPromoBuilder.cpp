/*
 * Turns the promotion's settings into its two services, one for the campaign and one for the
 * icons. Each build method returns its kept service if there is one; otherwise it runs `Init`,
 * which fills in the logger, the platform and the default factories, and then calls those
 * factories. The setters swap a factory and drop the service that was made with the old one. The
 * service address is read while a service is being built, so it has to be set before that.
 */
#include "frontend/promotion/display/CrossPromoBuilder.h"

#include "core/caches/CacheExtensions.h"
#include "core/caches/ResourcesAssetReadCache.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"

namespace Pellimore::Crosspromo {

using namespace Caches;
using Logging::LoggingLevel;

void CrossPromoBuilder::Describe(TypeBuilder<CrossPromoBuilder>& type) {
    type.Field("reuseInstances", &CrossPromoBuilder::reuseInstances);
    type.Field("loggingLevel", &CrossPromoBuilder::loggingLevel);
    type.Field("defaultPlaystoreCampaignJson", &CrossPromoBuilder::defaultPlaystoreCampaignJson);
    type.Field("defaultAppstoreCampaignJson", &CrossPromoBuilder::defaultAppstoreCampaignJson);
    type.Field("defaultAmazonstoreCampaignJson", &CrossPromoBuilder::defaultAmazonstoreCampaignJson);
    type.Field("serviceUrl", &CrossPromoBuilder::serviceUrl);
    type.Field("enableEtagCaching", &CrossPromoBuilder::enableEtagCaching);
    type.Field("resourcesIconRoot", &CrossPromoBuilder::resourcesIconRoot);
    type.Field("iconFilesystemCacheRoot", &CrossPromoBuilder::iconFilesystemCacheRoot);
    type.Field("maximumCachedIcons", &CrossPromoBuilder::maximumCachedIcons);
}

// Fills in only what is still unset, so it can be run again at no cost, and a factory set
// beforehand stays in place.
void CrossPromoBuilder::Init() {
    if (!baseLogger) {
        if (loggingLevel == LoggingLevel::None) {
            // A logger that drops everything spares the users of `baseLogger` a null check.
            baseLogger = std::make_shared<Logging::NullLogger>();
        } else {
            baseLogger = Logging::WithTag(std::make_shared<Logging::ConsoleLogger>(loggingLevel), "CrossPromo");
        }
    }
    if (!platform)
        platform =
            std::make_shared<CrosspromoPlatform>(CrosspromoPlatform::Playstore(std::string(AppInfo::Identifier)));
    // The default factories hold a bare `this`, so they may be called only while the builder
    // lives. The build methods call them on the spot and keep just the result.
    if (!stringGetterFactory) stringGetterFactory = [this](const std::string& url) { return DefaultStringGetter(url); };
    if (!downloadedIconDataCacheFactory) downloadedIconDataCacheFactory = [this] { return DefaultIconDataCache(); };
    if (!embeddedIconsReadCacheFactory) embeddedIconsReadCacheFactory = [this] { return DefaultEmbeddedIconCache(); };
}

bool CrossPromoBuilder::CanReachService() const { return ReachabilityOf(serviceUrl)(); }

std::function<bool()> CrossPromoBuilder::ReachabilityOf(const std::string& serviceUrl) {
    // Whether there is a service is settled here, once, while the network is asked about at each
    // call. The closure owns a single bool and so needs neither the builder nor the address later.
    return [hasService = !serviceUrl.empty()] {
        return hasService && Device::Reachability() != NetworkReachability::None;
    };
}

const std::string& CrossPromoBuilder::GetPlatformDefaultJson() const {
    // The result is a reference, so the empty text has to outlast the call.
    static const std::string none;
    return defaultPlaystoreCampaignJson ? defaultPlaystoreCampaignJson->Text() : none;
}

std::shared_ptr<ICrosspromoService> CrossPromoBuilder::BuildCrossPromoService() {
    if (cachedCrossPromoService) return cachedCrossPromoService;
    Init();
    // Has to come after `Init`, since `platform` may be null until then.
    const std::string url = platform->BuildCampaignUrl(serviceUrl, platform->BundleId());
    auto service = std::make_shared<CrosspromoService>(GetPlatformDefaultJson(), platform, stringGetterFactory(url),
                                                       Logging::WithTag(baseLogger, "CrosspromoService"));
    // Without reuse, each call builds a new service with its own getters, and nothing is kept
    // here.
    if (reuseInstances) cachedCrossPromoService = service;
    return service;
}

std::shared_ptr<IIconDownloadService> CrossPromoBuilder::BuildIconDownloadService() {
    if (cachedIconDownloadService) return cachedIconDownloadService;
    Init();
    auto downloads = std::make_shared<IconDownloadService>(downloadedIconDataCacheFactory(), serviceUrl);
    // The decorator gets the downloads, the shipped icons to fall back on, and the test of whether
    // the service can be reached.
    auto service = std::make_shared<IIconDownloadServiceFallbackDecorator>(
        std::move(downloads), embeddedIconsReadCacheFactory(), ReachabilityOf(serviceUrl));
    if (reuseInstances) cachedIconDownloadService = service;
    return service;
}

void CrossPromoBuilder::SetStringGetterFactory(StringGetterFactory factory) {
    // A null factory is ignored and leaves the kept service alone. A real one drops it, so that
    // the next build uses the new factory; services handed out earlier go on with the old one.
    if (!factory) return;
    stringGetterFactory = std::move(factory);
    cachedCrossPromoService = nullptr;
}

void CrossPromoBuilder::SetDownloadIconDataCacheFactory(IconDataCacheFactory factory) {
    if (!factory) return;
    downloadedIconDataCacheFactory = std::move(factory);
    cachedIconDownloadService = nullptr;
}

void CrossPromoBuilder::SetEmbeddedIconsReadCacheFactory(EmbeddedIconCacheFactory factory) {
    if (!factory) return;
    embeddedIconsReadCacheFactory = std::move(factory);
    cachedIconDownloadService = nullptr;
}

std::shared_ptr<IStringGetter> CrossPromoBuilder::DefaultStringGetter(const std::string& campaignUrl) {
    std::shared_ptr<PreferenceETagStringCache> cache;
    if (enableEtagCaching)
        cache = std::make_shared<PreferenceETagStringCache>(campaignUrl,
                                                            Logging::WithTag(baseLogger, "PreferenceETagStringCache"));
    // Reader and writer share one `cache` object: a save by the download also clears the need to
    // check the tag for the reads that follow. With caching off, `cache` is null and the download
    // keeps nothing.
    std::shared_ptr<IStringGetter> getter =
        std::make_shared<CampaignStringGetter>(campaignUrl, cache, Logging::WithTag(baseLogger, "StringGetter"));
    if (cache)
        getter = std::make_shared<CachedStringGetterDecorator>(
            std::move(getter), cache, Logging::WithTag(baseLogger, "CachedStringGetterDecorator"));
    // The condition is outermost, so with no service or no network neither the cache nor the
    // server is asked, and the built-in campaign is served.
    return std::make_shared<ConditionalStringGetterDecorator>(
        std::move(getter), ReachabilityOf(serviceUrl), GetPlatformDefaultJson(),
        Logging::WithTag(baseLogger, "InternetReachabilityStringGetterDecorator"));
}

std::shared_ptr<IconDataCache> CrossPromoBuilder::DefaultIconDataCache() const {
    // The checksum names the file, so an icon whose checksum changes becomes a new entry and is
    // not mistaken for the old picture.
    const KeyToPath<Icon> byChecksum = [](const Icon& icon) { return icon.Checksum; };
    auto files = BaseCaches::FileSystem<Icon>(Device::DataFolder() / iconFilesystemCacheRoot, byChecksum);
    const auto decode = [](const Bytes& bytes) {
        AssetRef<Texture> texture = Texture::FromEncoded(bytes);
        // Bytes that do not decode raise an error, so a null texture never passes for a cached
        // icon.
        if (!texture) throw DataError("a cached icon is not a picture");
        return texture;
    };
    // The memory layer lies over the files and the pruning over both, so writes pass through the
    // pruning layer first.
    return CacheExtensions::AddPruneOnWriteLayer(CacheExtensions::AddInMemoryAssetLayer(std::move(files), decode),
                                                 maximumCachedIcons);
}

std::shared_ptr<EmbeddedIconCache> CrossPromoBuilder::DefaultEmbeddedIconCache() const {
    // The logger is copied into the closure, which lives on in the cache after the builder is
    // gone.
    const KeyToPath<std::string> byBundleId = [logger = baseLogger](const std::string& bundleId) {
        Logging::WithTag(logger, "ResourcesAssetReadCache")->Log(LoggingLevel::Debug, "Loading icon for " + bundleId);
        std::string path = bundleId;
        // Shipped icons are filed with underscores for dots: "com.example.app" is looked up as
        // "com_example_app" under `resourcesIconRoot`.
        std::ranges::replace(path, '.', '_');
        return path;
    };
    return CacheExtensions::AddInMemoryAssetLayer(
        std::make_unique<ResourcesAssetReadCache<Texture, std::string>>(resourcesIconRoot, byBundleId));
}

}  // namespace Pellimore::Crosspromo
