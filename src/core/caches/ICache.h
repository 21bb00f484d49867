#pragma once

#include <string>

/// Key-value caches that stack into layers: files under a folder, objects held weakly in memory, the read-only
/// resources, and layers that convert between others, fill a fast one from a slow one or prune after each write.
namespace Pellimore::Caches {

/// What the file layer stores: a file's bytes.
using Bytes = std::string;

template <class T, class TKey>
class IReadCache {
public:
    using ReadType = T;
    using KeyType = TKey;

    virtual ~IReadCache() = default;

    /// True, with `data` set, when the key is held. A missing key is never an error.
    virtual bool TryGet(const TKey& key, T& data) = 0;
};

template <class T, class TKey>
class IWriteCache {
public:
    using WriteType = T;
    using KeyType = TKey;

    virtual ~IWriteCache() = default;

    /// Replaces whatever the key held.
    virtual void Add(const TKey& key, const T& data) = 0;
    virtual void Remove(const TKey& key) = 0;
    /// Keeps at most this many entries; which go depends on the layer.
    virtual void Prune(int maximumNumberOfElements) = 0;
};

/// Reads one type and writes another: a converting layer reads what it made of what was written.
template <class TReadType, class TWriteType, class TKey>
class ICache : public IReadCache<TReadType, TKey>, public IWriteCache<TWriteType, TKey> {
public:
    using ReadType = TReadType;
    using WriteType = TWriteType;
    using KeyType = TKey;
};

}  // namespace Pellimore::Caches
