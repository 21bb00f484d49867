#pragma once

#include <functional>
#include <memory>

#include "core/caches/ICache.h"

namespace Pellimore::Caches {

/// Reads through a fast layer of converted values over a slow one of stored ones. Writes go to the stored layer
/// unconverted; the conversion waits for the next read. Owns both layers.
template <class TToo, class TFrom, class TKey>
class CacheAdapter final : public ICache<TToo, TFrom, TKey> {
public:
    using Conversion = std::function<TToo(const TFrom&)>;

    CacheAdapter(std::unique_ptr<ICache<TFrom, TFrom, TKey>> dataCache,
                 std::unique_ptr<ICache<TToo, TToo, TKey>> secondaryCache, Conversion conversion)
        : dataCache(std::move(dataCache)),
          secondaryCache(std::move(secondaryCache)),
          conversion(std::move(conversion)) {}

    /// A conversion that throws leaves the fast layer as it was, and the exception reaches the reader.
    bool TryGet(const TKey& key, TToo& data) override {
        if (secondaryCache->TryGet(key, data)) return true;
        TFrom stored{};
        if (!dataCache->TryGet(key, stored)) return false;
        TToo converted = conversion(stored);
        secondaryCache->Add(key, converted);
        data = std::move(converted);
        return true;
    }

    void Add(const TKey& key, const TFrom& data) override {
        secondaryCache->Remove(key);
        dataCache->Add(key, data);
    }

    void Remove(const TKey& key) override {
        dataCache->Remove(key);
        secondaryCache->Remove(key);
    }

    void Prune(int maximumNumberOfElements) override {
        dataCache->Prune(maximumNumberOfElements);
        secondaryCache->Prune(maximumNumberOfElements);
    }

private:
    std::unique_ptr<ICache<TFrom, TFrom, TKey>> dataCache;
    std::unique_ptr<ICache<TToo, TToo, TKey>> secondaryCache;
    Conversion conversion;
};

/// Remembers in an auxiliary layer what it read from the main one. Owns both.
template <class T, class TKey>
class CompositeReadReadDecorator final : public IReadCache<T, TKey> {
public:
    CompositeReadReadDecorator(std::unique_ptr<IReadCache<T, TKey>> mainCache,
                               std::unique_ptr<ICache<T, T, TKey>> auxiliaryCache)
        : mainCache(std::move(mainCache)), auxiliaryCache(std::move(auxiliaryCache)) {}

    bool TryGet(const TKey& key, T& data) override {
        if (auxiliaryCache->TryGet(key, data)) return true;
        if (!mainCache->TryGet(key, data)) return false;
        auxiliaryCache->Add(key, data);
        return true;
    }

private:
    std::unique_ptr<IReadCache<T, TKey>> mainCache;
    std::unique_ptr<ICache<T, T, TKey>> auxiliaryCache;
};

/// Keeps the layer it wraps to a number of entries: once when made, and after every write. A maximum of 0 or less
/// never prunes. Owns the layer.
template <class TReadType, class TWriteType, class TKey>
class PruneOnWriteDecorator final : public ICache<TReadType, TWriteType, TKey> {
public:
    using Layer = ICache<TReadType, TWriteType, TKey>;

    PruneOnWriteDecorator(std::unique_ptr<Layer> decoratee, int maximumNumberOfElements)
        : decoratee(std::move(decoratee)), maximumNumberOfElements(maximumNumberOfElements) {
        if (maximumNumberOfElements > 0) this->decoratee->Prune(maximumNumberOfElements);
    }

    bool TryGet(const TKey& key, TReadType& data) override { return decoratee->TryGet(key, data); }

    void Add(const TKey& key, const TWriteType& data) override {
        decoratee->Add(key, data);
        if (maximumNumberOfElements > 0) decoratee->Prune(maximumNumberOfElements);
    }

    void Remove(const TKey& key) override { decoratee->Remove(key); }

    /// With the maximum given here, not the layer's own.
    void Prune(int maximum) override { decoratee->Prune(maximum); }

private:
    std::unique_ptr<Layer> decoratee;
    int maximumNumberOfElements;
};

}  // namespace Pellimore::Caches
