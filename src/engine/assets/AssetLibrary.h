#pragma once

#include <map>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/base/Global.h"
#include "engine/base/Guarded.h"
#include "engine/reflect/BasicCodecs.h"

/// Keeps each loaded asset once, by kind and name.
class AssetLibrary : public Global<AssetLibrary> {
public:
    using Loader = AssetRef<Asset> (*)(const std::string& name);

    ~AssetLibrary() { Clear(); }

    /// Throws `DataError`, naming the asset.
    AssetRef<Asset> Load(std::type_index kind, const std::string& name, Loader loader);

    /// Unloads what nothing else holds. Done after each change of scene.
    void ReleaseUnused();
    void Clear();
    std::size_t Count() const { return assets.size(); }

private:
    std::map<std::pair<std::type_index, std::string>, AssetRef<Asset>> assets;
};

/// Throws `DataError` when the asset is missing, damaged or not a `T`.
template <class T>
AssetRef<T> RequireAsset(const std::string& name) {
    const auto load = [](const std::string& name) -> AssetRef<Asset> { return T::Load(name); };
    const auto asset = AssetLibrary::Get().Load(typeid(T::Load(name)), name, load).template As<T>();
    if (!asset) throw DataError("'{}' is not a {}", name, ShortTypeName(typeid(T)));
    return asset;
}

/// Logs an error and gives null instead.
template <class T>
AssetRef<T> LoadAsset(const std::string& name) {
    AssetRef<T> asset;
    Guarded(nullptr, [&] { asset = RequireAsset<T>(name); });
    return asset;
}

/// An asset's name. A kind with `static AssetRef<T> FromData(const Value&)` may also be written out in place.
template <class T>
struct Codec<AssetRef<T>> {
    static constexpr ValueKind Kind = ValueKind::Reference;

    static void Read(const Value& from, AssetRef<T>& into, const ReadContext&) {
        into = Find(from);
        if (!into && !from.IsNull()) from.ThrowExpected("a " + ShortTypeName(typeid(T)));
    }

    static Value Write(const AssetRef<T>& from) { return Value(std::shared_ptr<Object>(from.Shared())); }

private:
    static AssetRef<T> Find(const Value& from) {
        if constexpr (requires { T::Load(std::string()); }) {
            if (from.IsText()) return RequireAsset<T>(from.AsText());
        }
        if constexpr (requires { T::FromData(from); }) {
            if (from.IsMap()) return T::FromData(from).template As<T>();
        }
        return std::dynamic_pointer_cast<T>(from.AsShared());
    }
};
