#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"

/// Something shared between scene objects: a model, a picture, a template. A kind of asset that can be loaded by
/// name has `static AssetRef<T> Load(const std::string& name)`, which throws `DataError` when it cannot.
class Asset : public Object {
public:
    /// What it was loaded as, such as "props/lamp"; empty for an asset made at run time.
    const std::string& AssetName() const { return assetName; }
    /// The last part of that: "lamp".
    std::string Name() const { return assetName.substr(assetName.rfind('/') + 1); }
    void SetName(std::string name) { assetName = std::move(name); }

    std::string DebugName() const override { return assetName.empty() ? Object::DebugName() : assetName; }

protected:
    friend class AssetLibrary;

    /// Loads the assets that this one refers to. By now it can be found by name, so they may refer back to it.
    virtual void Link() {}
    /// Lets go of them again when the run ends.
    virtual void Unlink() {}

private:
    std::string assetName;
};

/// Shares an asset and keeps it loaded. Following an empty one throws.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    AssetRef(std::shared_ptr<U> asset) : asset(std::move(asset)) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    AssetRef(const AssetRef<U>& other) : asset(other.Shared()) {}

    T* Get() const { return asset.get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!asset) NullReference::Throw(typeid(T*));
        return asset.get();
    }
    explicit operator bool() const { return asset != nullptr; }

    /// The same asset as another class or interface, or null when it is not one.
    template <class U>
    AssetRef<U> As() const {
        return std::dynamic_pointer_cast<U>(asset);
    }

    const std::shared_ptr<T>& Shared() const { return asset; }

    bool operator==(const AssetRef&) const = default;

private:
    std::shared_ptr<T> asset;
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}
