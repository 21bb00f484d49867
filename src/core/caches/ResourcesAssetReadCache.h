#pragma once

#include <array>

#include "core/caches/ICache.h"
#include "core/caches/KeyTransformations.h"
#include "engine/assets/ContentFiles.h"
#include "engine/render/resources/Texture.h"

namespace Pellimore::Caches {

/// How a kind of asset lies among the app's read-only resources: the endings its files may have, and how their bytes
/// become one. A kind that the resource layer should read needs one of these.
template <class T>
struct ResourceKind;

template <>
struct ResourceKind<Texture> {
    static constexpr std::array Extensions{".png", ".jpg"};
    static AssetRef<Texture> Decode(std::string bytes) { return Texture::FromEncoded(std::move(bytes)); }
};

/// An asset from the resources (content/resources/), found by a path without its ending; null when there is none.
template <class T>
AssetRef<T> LoadResource(const std::string& path) {
    const ContentFiles& files = ContentFiles::Get();
    for (const char* extension : ResourceKind<T>::Extensions) {
        const std::string file = "resources/" + path + extension;
        if (files.Contains(file)) return ResourceKind<T>::Decode(files.Read(file));
    }
    return nullptr;
}

/// Reads assets that ship with the app, at `root`/`keyToPath(key)` among the resources. It loads anew on each read:
/// put a memory layer over it.
template <class T, class TKey>
class ResourcesAssetReadCache final : public IReadCache<AssetRef<T>, TKey> {
public:
    explicit ResourcesAssetReadCache(std::string root, KeyToPath<TKey> keyToPath = {})
        : root(std::move(root)), keyToPath(OrAsString(std::move(keyToPath))) {}

    bool TryGet(const TKey& key, AssetRef<T>& data) override {
        AssetRef<T> asset = LoadResource<T>(root + "/" + keyToPath(key));
        if (!asset) return false;
        data = std::move(asset);
        return true;
    }

private:
    std::string root;
    KeyToPath<TKey> keyToPath;
};

}  // namespace Pellimore::Caches
