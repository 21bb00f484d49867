/*
 * Keeps loaded assets by kind and name, so that asking again gives the same one.
 */
#include "engine/assets/AssetLibrary.h"

AssetRef<Asset> AssetLibrary::Load(std::type_index kind, const std::string& name, Loader loader) {
    const auto key = std::pair(kind, name);
    if (const auto found = assets.find(key); found != assets.end()) return found->second;
    try {
        const AssetRef<Asset> asset = loader(name);
        asset->SetName(name);
        // Stored before linking, so that assets which refer to each other find this one instead of
        // loading it without end.
        assets[key] = asset;
        asset->Link();
        return asset;
    } catch (const std::exception& failure) {
        // A failed asset must not stay behind half linked; the next request tries afresh.
        assets.erase(key);
        throw DataError("cannot load '{}': {}", name, failure.what());
    }
}

void AssetLibrary::ReleaseUnused() {
    const auto isUnused = [](const auto& entry) { return entry.second.Shared().use_count() == 1; };
    while (std::erase_if(assets, isUnused) > 0) continue;  // Each asset that goes may leave others unused.
}

void AssetLibrary::Clear() {
    // Assets that hold each other would outlive the map, so they let go first.
    for (const auto& entry : assets) entry.second->Unlink();
    assets.clear();
}
