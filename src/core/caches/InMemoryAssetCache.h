#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/caches/ICache.h"
#include "engine/assets/Asset.h"

namespace Pellimore::Caches {

/// Entries in the order they were first added; replacing one keeps its place.
template <class TKey, class TValue>
using OrderedEntries = std::vector<std::pair<TKey, TValue>>;

namespace CacheExtensions {

/// Removes the first entries until at most `maximumNumberOfElements` are left.
template <class TKey, class TValue>
void Prune(OrderedEntries<TKey, TValue>& map, int maximumNumberOfElements) {
    const auto excess = static_cast<std::ptrdiff_t>(map.size()) - maximumNumberOfElements;
    if (excess > 0) map.erase(map.begin(), map.begin() + std::min<std::ptrdiff_t>(excess, std::ssize(map)));
}

}  // namespace CacheExtensions

/// Loaded assets, held weakly: an asset that its last holder has let go, or that has been destroyed, is no longer
/// here. The layer never keeps one loaded.
template <class T, class TKey>
class InMemoryAssetCache final : public ICache<AssetRef<T>, AssetRef<T>, TKey> {
public:
    bool TryGet(const TKey& key, AssetRef<T>& data) override {
        const auto entry = Find(key);
        if (entry == cachedObjects.end()) return false;
        std::shared_ptr<T> asset = entry->second.lock();
        if (!asset) return false;
        if (!asset->IsAlive()) {
            cachedObjects.erase(entry);
            return false;
        }
        data = AssetRef<T>(std::move(asset));
        return true;
    }

    void Add(const TKey& key, const AssetRef<T>& data) override {
        const auto entry = Find(key);
        if (entry != cachedObjects.end()) {
            entry->second = data.Shared();
        } else {
            cachedObjects.emplace_back(key, data.Shared());
        }
    }

    void Remove(const TKey& key) override {
        const auto entry = Find(key);
        if (entry != cachedObjects.end()) cachedObjects.erase(entry);
    }

    void Prune(int maximumNumberOfElements) override { CacheExtensions::Prune(cachedObjects, maximumNumberOfElements); }

private:
    auto Find(const TKey& key) {
        return std::ranges::find(cachedObjects, key, &std::pair<TKey, std::weak_ptr<T>>::first);
    }

    OrderedEntries<TKey, std::weak_ptr<T>> cachedObjects;
};

}  // namespace Pellimore::Caches
