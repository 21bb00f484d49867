/*
 * Finds an icon's picture in the cache, over the network or among the icons shipped with the app.
 * A request does its look-up when first advanced or asked for its texture, and starts a transfer
 * only if the cache has nothing. Received bytes must pass `IsPicture` before they are stored or
 * shown. The fallback decorator wraps such a request and turns to the shipped icon once the
 * download has ended without a texture.
 */
#include "frontend/promotion/IconDownloadService.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/resources/Bitmap.h"

namespace Pellimore::Crosspromo {

bool IsPicture(const std::string& bytes) {
    const bool isPng = bytes.starts_with("\x89PNG\r\n\x1a\n");
    const bool isJpeg = bytes.starts_with("\xFF\xD8\xFF");
    if (!isPng && !isJpeg) return false;
    // Decoding happens between frames: one far bigger than an icon would hold a frame up.
    const std::optional<IntVec2> size = Bitmap::Measure(bytes);
    // The full decode comes last, after the cheaper tests of signature and size. The longer side
    // decides: 1024 by 512 may pass, 1025 by 10 may not.
    return size && std::max(size->x, size->y) <= MaxIconSide && Bitmap::Decode(bytes).has_value();
}

// With no separators and no leading dot, a name cannot lead out of its folder: "3fa9.png" passes,
// while "../x", ".." and an empty name do not. The lambda takes `unsigned char` because
// `std::isalnum` is undefined for negative values.
bool IsPlainFileName(const std::string& name) {
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    return !name.empty() && name.front() != '.' && name.size() <= 200 && std::ranges::all_of(name, plain);
}

namespace {

class FinishedTexture final : public ITextureDownloadRequest {
public:
    explicit FinishedTexture(AssetRef<Texture> texture) : texture(std::move(texture)) {}

    bool MoveNext() override { return false; }
    AssetRef<Texture> GetTexture() override { return texture; }

private:
    AssetRef<Texture> texture;
};

/// A cached file that has been damaged since counts as absent.
AssetRef<Texture> FromCache(IconDataCache& cache, const Icon& icon) {
    AssetRef<Texture> texture;
    try {
        // A miss and a failed read both end in null, so the caller goes on to download.
        if (cache.TryGet(icon, texture)) return texture;
    } catch (const std::exception& failure) {
        Log::Warning("The cached icon {} cannot be read: {}", icon.Checksum, failure.what());
    }
    return nullptr;
}

}  // namespace

// One icon's way from the cache or the network. `looked` makes the look-up happen once, whichever
// method is called first, and `finished` means that no transfer is awaited.
class IconDownloadService::Request final : public ITextureDownloadRequest {
public:
    Request(std::shared_ptr<IconDataCache> cache, std::string address, Icon icon)
        : cache(std::move(cache)), address(std::move(address)), icon(std::move(icon)) {}

    bool MoveNext() override {
        if (!looked) Look();
        if (finished) return false;
        if (!transfer.IsDone()) return true;
        Receive(transfer.Response());
        finished = true;
        // The call that receives the response still answers true, and the next one answers false.
        // The texture, if any, can be had in between.
        return true;
    }

    AssetRef<Texture> GetTexture() override {
        // Asking before the first `MoveNext` is allowed: a cached icon is then returned at once,
        // and without one the transfer starts here.
        if (!looked) Look();
        return texture;
    }

private:
    void Look() {
        looked = true;
        // Such an icon ends the request with no texture, and nothing is fetched for it.
        finished = !IsPlainFileName(icon.Checksum);  // Any other checksum counts as none.
        if (!finished && cache) texture = FromCache(*cache, icon);
        finished = finished || texture;
        if (!finished)
            transfer = HttpClient::Get().Send({.url = address, .timeout = TimeoutSeconds, .maxBytes = MaxIconBytes});
    }

    void Receive(const HttpResponse& response) {
        if (!response.Succeeded()) return Log::Info("The icon {} was not fetched: {}", address, response.error);
        if (!IsPicture(response.body)) return Log::Warning("The icon {} is not a picture", address);
        if (cache) {
            try {
                cache->Add(icon, response.body);
                // Read back through the cache, so that a fresh icon comes from the same place as
                // one found there later. If storing or reading fails, the bytes in hand are
                // decoded below instead.
                texture = FromCache(*cache, icon);
                if (texture) return;
            } catch (const std::exception& failure) {
                Log::Warning("The icon {} cannot be kept: {}", icon.Checksum, failure.what());
            }
        }
        texture = Texture::FromEncoded(response.body);
    }

    std::shared_ptr<IconDataCache> cache;
    std::string address;
    Icon icon;
    HttpTransfer transfer;
    AssetRef<Texture> texture;
    bool looked = false;
    bool finished = false;
};

IconDownloadService::IconDownloadService(std::shared_ptr<IconDataCache> cache, std::string serviceUrl)
    : cache(std::move(cache)), serviceUrl(std::move(serviceUrl)) {}

std::shared_ptr<ITextureDownloadRequest> IconDownloadService::GetIconTexture(std::shared_ptr<const IProduct> product,
                                                                             bool preferSmallerVersion) {
    const Icon& icon = preferSmallerVersion ? product->SmallIcon() : product->GetIcon();
    // A relative "icons/a.png" is joined to the service's address with a slash, and one that
    // begins with "http" is used unchanged.
    std::string address = icon.Url.starts_with("http") ? icon.Url : serviceUrl + "/" + icon.Url;
    return std::make_shared<Request>(cache, std::move(address), icon);
}

namespace {

class FallbackRequest final : public ITextureDownloadRequest {
public:
    FallbackRequest(std::shared_ptr<ITextureDownloadRequest> download, std::function<AssetRef<Texture>()> shipped)
        : download(std::move(download)), shipped(std::move(shipped)) {}

    bool MoveNext() override {
        if (download->MoveNext()) return true;
        // The shipped icon is looked up only here, after the download has ended with nothing, so a
        // successful download never needs it.
        if (!texture && !download->GetTexture()) texture = shipped();
        return false;
    }

    AssetRef<Texture> GetTexture() override { return texture ? texture : download->GetTexture(); }

private:
    std::shared_ptr<ITextureDownloadRequest> download;
    std::function<AssetRef<Texture>()> shipped;
    AssetRef<Texture> texture;
};

}  // namespace

IIconDownloadServiceFallbackDecorator::IIconDownloadServiceFallbackDecorator(
    std::shared_ptr<IIconDownloadService> downloads, std::shared_ptr<EmbeddedIconCache> embeddedIcons,
    std::function<bool()> isOnline)
    : downloads(std::move(downloads)), embeddedIcons(std::move(embeddedIcons)), isOnline(std::move(isOnline)) {}

std::shared_ptr<ITextureDownloadRequest> IIconDownloadServiceFallbackDecorator::GetIconTexture(
    std::shared_ptr<const IProduct> product, bool preferSmallerVersion) {
    // Built before `product` is moved from below. It holds its own copies of the cache pointer and
    // the identifier, since a fallback request may call it many frames later.
    const auto shipped = [icons = embeddedIcons, bundleId = product->BundleId()] {
        AssetRef<Texture> texture;
        return icons && icons->TryGet(bundleId, texture) ? texture : nullptr;
    };
    // Asked anew for each icon, so a change of connection counts from the next request. When
    // offline, the wrapped service is not called, and its cache of downloads is not consulted
    // either.
    if (!isOnline()) return std::make_shared<FinishedTexture>(shipped());
    return std::make_shared<FallbackRequest>(downloads->GetIconTexture(std::move(product), preferSmallerVersion),
                                             shipped);
}

}  // namespace Pellimore::Crosspromo
