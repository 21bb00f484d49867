#pragma once

#include <fmt/format.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/content/ContentOperation.h"

/// Whether a scene replaces the active one, or its objects join those that are there.
enum class LoadSceneMode { Single, Additive };

/// The loading of an asset, seen as a `T`.
template <class T>
class AssetOperation : public ContentOperation {
public:
    AssetOperation() = default;
    explicit AssetOperation(const ContentResult<AssetRef<Asset>>& load) : ContentOperation(load), load(load) {}

    /// Throws unless the operation succeeded. Null if it was started for another type.
    AssetRef<T> Result() const { return load.Result().template As<T>(); }

private:
    ContentResult<AssetRef<Asset>> load;
};

/// Names an asset or a scene that is only loaded, and if need be downloaded, when it is asked for.
/// Copies share what has been loaded.
class ContentReference {
public:
    ContentReference() = default;
    explicit ContentReference(std::string name);

    /// Whether it names anything.
    bool IsValid() const { return !Name().empty(); }
    explicit operator bool() const { return IsValid(); }
    const std::string& Name() const { return state->name; }
    bool operator==(const ContentReference& other) const { return Name() == other.Name(); }

    /// Joins the load that is under way or has succeeded, if there is one. A failure is logged.
    template <class T>
    AssetOperation<T> LoadAsync() const {
        return AssetOperation<T>(
            Load([](const std::string& name) -> AssetRef<Asset> { return RequireAsset<T>(name); }));
    }

    /// Null until a load has succeeded.
    template <class T = Asset>
    AssetRef<T> LoadedAsset() const {
        return state->load.Succeeded() ? state->load.Result().template As<T>() : nullptr;
    }

    /// The latest load of the asset; not valid before the first.
    const ContentOperation& Operation() const { return state->load; }
    /// Lets go of the asset, which lives on while anything else uses it.
    void Release() const { state->load = {}; }

    /// While a scene is loading, starts nothing and gives that scene's operation. A failure is logged.
    ContentOperation LoadSceneAsync(LoadSceneMode mode = LoadSceneMode::Single) const;

private:
    struct State {
        std::string name;
        ContentResult<AssetRef<Asset>> load;
    };

    const ContentResult<AssetRef<Asset>>& Load(AssetLibrary::Loader loader) const;

    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class T>
class AssetReference : public ContentReference {
public:
    using ContentReference::ContentReference;
    explicit AssetReference(const ContentReference& reference) : ContentReference(reference) {}

    AssetOperation<T> LoadAsync() const { return ContentReference::LoadAsync<T>(); }
    AssetRef<T> LoadedAsset() const { return ContentReference::LoadedAsset<T>(); }
};

class SceneReference : public ContentReference {
public:
    using ContentReference::ContentReference;
    explicit SceneReference(const ContentReference& reference) : ContentReference(reference) {}
};

namespace Detail {
/// Throws `DataError` for a name that no content has.
std::string ReadContentName(const Value& from, bool mustBeScene);
}  // namespace Detail

/// A name, or null.
template <std::derived_from<ContentReference> T>
struct Codec<T> {
    static constexpr ValueKind Kind = ValueKind::Reference;

    static void Read(const Value& from, T& into, const ReadContext&) {
        into = T(Detail::ReadContentName(from, std::same_as<T, SceneReference>));
    }
    static Value Write(const T& from) { return from.IsValid() ? Value(from.Name()) : Value(); }
};

template <std::derived_from<ContentReference> T>
struct fmt::formatter<T> : formatter<std::string> {
    auto format(const T& reference, format_context& context) const {
        return formatter<std::string>::format(reference.Name(), context);
    }
};
