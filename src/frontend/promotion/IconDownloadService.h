#pragma once

#include <functional>

#include "core/caches/ICache.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/render/resources/Texture.h"
#include "frontend/promotion/Campaign.h"

namespace Pellimore::Crosspromo {

/// Downloaded icons: bytes in, pictures out, keyed by the icon and kept under its checksum.
using IconDataCache = Caches::ICache<AssetRef<Texture>, Caches::Bytes, Icon>;
/// Icons that ship with the app, by the product's identifier.
using EmbeddedIconCache = Caches::IReadCache<AssetRef<Texture>, std::string>;

/// A picture that may take some frames to arrive: advance it once a frame until `MoveNext` answers false.
class ITextureDownloadRequest {
public:
    virtual ~ITextureDownloadRequest() = default;

    virtual bool MoveNext() = 0;
    /// Null while there is none yet, and when there is none to be had.
    virtual AssetRef<Texture> GetTexture() = 0;
};

class IIconDownloadService {
public:
    virtual ~IIconDownloadService() = default;
    /// The small icon when `preferSmallerVersion`, else the large one.
    virtual std::shared_ptr<ITextureDownloadRequest> GetIconTexture(std::shared_ptr<const IProduct> product,
                                                                    bool preferSmallerVersion) = 0;
};

inline constexpr int MaxIconSide = 1024;
inline constexpr std::uint64_t MaxIconBytes = 4 << 20;

/// True for the bytes of a PNG or JPEG file that decodes, and is no bigger than an icon may be.
bool IsPicture(const std::string& bytes);
/// True for a checksum that can name a file in the cache's folder, and no other.
bool IsPlainFileName(const std::string& name);

class IconDownloadService final : public IIconDownloadService {
public:
    static constexpr float TimeoutSeconds = 10;

    /// Without a cache, each icon is fetched anew.
    IconDownloadService(std::shared_ptr<IconDataCache> cache, std::string serviceUrl);

    std::shared_ptr<ITextureDownloadRequest> GetIconTexture(std::shared_ptr<const IProduct> product,
                                                            bool preferSmallerVersion) override;

private:
    class Request;

    std::shared_ptr<IconDataCache> cache;
    std::string serviceUrl;
};

/// The shipped icon when there is no network, or when the download gives none.
class IIconDownloadServiceFallbackDecorator final : public IIconDownloadService {
public:
    IIconDownloadServiceFallbackDecorator(std::shared_ptr<IIconDownloadService> downloads,
                                          std::shared_ptr<EmbeddedIconCache> embeddedIcons,
                                          std::function<bool()> isOnline);

    std::shared_ptr<ITextureDownloadRequest> GetIconTexture(std::shared_ptr<const IProduct> product,
                                                            bool preferSmallerVersion) override;

private:
    std::shared_ptr<IIconDownloadService> downloads;
    std::shared_ptr<EmbeddedIconCache> embeddedIcons;
    std::function<bool()> isOnline;
};

}  // namespace Pellimore::Crosspromo
