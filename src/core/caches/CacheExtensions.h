#pragma once

#include <type_traits>

#include "core/caches/CacheDecorators.h"
#include "core/caches/FileSystemDataCache.h"
#include "core/caches/InMemoryAssetCache.h"

/// Stacking layers. Each call takes ownership of the layer given and returns the new top of the stack:
/// ```
/// auto icons = AddPruneOnWriteLayer(AddInMemoryAssetLayer(BaseCaches::FileSystem<std::string>(folder),
///                                                         &Texture::FromEncoded), 20);
/// ```
namespace Pellimore::Caches {

namespace BaseCaches {

/// Files under `basePath`, named by `keyToPath`, or by the key's text when that is empty.
template <class TKey>
std::unique_ptr<FileSystemDataCache<TKey>> FileSystem(std::filesystem::path basePath, KeyToPath<TKey> keyToPath = {}) {
    return std::make_unique<FileSystemDataCache<TKey>>(std::move(basePath), std::move(keyToPath));
}

}  // namespace BaseCaches

namespace Detail {

template <class>
struct AssetOf;

template <class T>
struct AssetOf<AssetRef<T>> {
    using Type = T;
};

}  // namespace Detail

namespace CacheExtensions {

/// Reads give what `conversion` makes of the stored values, remembered in `converted`; writes take stored values.
template <class Layer, class Converted, class Conversion>
auto Convert(std::unique_ptr<Layer> cache, std::unique_ptr<Converted> converted, Conversion conversion) {
    using TFrom = typename Layer::ReadType;
    using TToo = typename Converted::ReadType;
    using TKey = typename Layer::KeyType;
    return std::make_unique<CacheAdapter<TToo, TFrom, TKey>>(std::move(cache), std::move(converted),
                                                             std::move(conversion));
}

/// `Convert` into assets that are held weakly: `conversion` returns an `AssetRef`.
template <class Layer, class Conversion>
auto AddInMemoryAssetLayer(std::unique_ptr<Layer> cache, Conversion conversion) {
    using TToo = std::invoke_result_t<Conversion, const typename Layer::ReadType&>;
    using T = typename Detail::AssetOf<TToo>::Type;
    auto memory = std::make_unique<InMemoryAssetCache<T, typename Layer::KeyType>>();
    return Convert(std::move(cache), std::move(memory), std::move(conversion));
}

/// Remembers weakly what a read-only layer of assets has read.
template <class ReadLayer>
auto AddInMemoryAssetLayer(std::unique_ptr<ReadLayer> cache) {
    using TToo = typename ReadLayer::ReadType;
    using TKey = typename ReadLayer::KeyType;
    using T = typename Detail::AssetOf<TToo>::Type;
    return std::make_unique<CompositeReadReadDecorator<TToo, TKey>>(std::move(cache),
                                                                    std::make_unique<InMemoryAssetCache<T, TKey>>());
}

template <class Layer>
auto AddPruneOnWriteLayer(std::unique_ptr<Layer> cache, int maximumNumberOfElements) {
    using Decorator =
        PruneOnWriteDecorator<typename Layer::ReadType, typename Layer::WriteType, typename Layer::KeyType>;
    return std::make_unique<Decorator>(std::move(cache), maximumNumberOfElements);
}

}  // namespace CacheExtensions

}  // namespace Pellimore::Caches
