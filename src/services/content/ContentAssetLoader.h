#pragma once

#include "engine/content/ContentReference.h"

/// Loads what content references name, and calls back with it.
namespace ContentAssetLoader {

/// Calls back at once if the asset is there already, and joins a load that is under way.
template <class T>
void LoadAsset(const ContentReference& assetReference, Action<AssetRef<T>> completedCallback,
               Action<> failureCallback = {}) {
    const AssetOperation<T> load = assetReference.LoadAsync<T>();
    load.OnCompleted(Unowned([=] { load.Succeeded() ? completedCallback(load.Result()) : failureCallback(); }));
}

/// Completes once all are there, in the order given. Each one that fails is reported.
template <class T, class References>
void LoadAssets(const References& assetReferences, Action<std::vector<AssetRef<T>>> completedCallback,
                Action<> failureCallback = {}) {
    if (assetReferences.empty()) return completedCallback({});
    const auto assets = std::make_shared<std::vector<AssetRef<T>>>(assetReferences.size());
    const auto arrived = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const auto keep = [=](AssetRef<T> asset) {
            (*assets)[i] = std::move(asset);
            if (++*arrived == assets->size()) completedCallback(*assets);
        };
        LoadAsset<T>(assetReferences[i], Unowned(keep), failureCallback);
    }
}

}  // namespace ContentAssetLoader
