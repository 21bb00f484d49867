/*
 * Dresses a scene when its season requirement is met, by swapping images, firing sound events or
 * loading decorations. The base class starts the work through Dress, unless initializeByItself is
 * off and other code is to call the operation. Paired lists are matched by index, and their
 * lengths are compared on creation.
 */
#include "world/seasons/SeasonControllers.h"

#include "engine/audio/Audio.h"
#include "engine/ui/graphics/Image.h"
#include "services/content/ContentAssetLoader.h"

namespace Cindergrove::Scripts::Season {

void SeasonController::Describe(TypeBuilder<SeasonController>& type) {
    type.Field("seasonRequirement", &SeasonController::seasonRequirement);
    type.Field("initializeByItself", &SeasonController::initializeByItself);
}

void SeasonController::OnStarted() {
    if (initializeByItself) Dress();
}

void SeasonController::CheckPaired(std::size_t assetCount, std::size_t pointCount) {
    // Only logs; the lists are still used afterwards as they are.
    if (assetCount != pointCount) Log::Error("Seasonal assets and instantiate points count mismatch");
}

void SeasonImageSwapController::Describe(TypeBuilder<SeasonImageSwapController>& type) {
    type.Base<SeasonController>();
    type.Field("seasonalSprite", &SeasonImageSwapController::seasonalSprite);
    type.Field("seasonalOriginalImagePoints", &SeasonImageSwapController::seasonalOriginalImagePoints);
    type.Operation("TryInitializeSeasonalItems", &SeasonImageSwapController::TryInitializeSeasonalItems);
}

void SeasonImageSwapController::TryInitializeSeasonalItems() {
    if (!SeasonActive()) return;
    // Surplus images keep their sprites, but a missing one makes at() throw: with 3 sprites and 2
    // images, the first two are swapped and the third throws.
    for (std::size_t i = 0; i < seasonalSprite.size(); ++i)
        seasonalOriginalImagePoints.at(i)->SetSprite(seasonalSprite[i]);
}

void SeasonMusicController::Describe(TypeBuilder<SeasonMusicController>& type) {
    type.Base<SeasonController>();
    type.Field("customSoundEvents", &SeasonMusicController::customSoundEvents);
    type.Field("customSoundEventsOnDisable", &SeasonMusicController::customSoundEventsOnDisable);
    type.Operation("PlaySeasonalMusic", &SeasonMusicController::PlaySeasonalMusic);
    type.Operation("StopSeasonalMusic", &SeasonMusicController::StopSeasonalMusic);
}

void SeasonMusicController::FireInSeason(const std::vector<std::string>& events) {
    // Checked at each firing, for the stop events as well as the start ones, so neither kind is
    // fired out of season.
    if (!SeasonActive()) return;
    for (const std::string& event : events) Audio::Get().FireEvent(event, GetTransform());
}

void SeasonSpawnController::Describe(TypeBuilder<SeasonSpawnController>& type) {
    type.Base<SeasonController>();
    type.Field("seasonalAssets", &SeasonSpawnController::seasonalAssets);
    type.Field("seasonalInstantiatePoints", &SeasonSpawnController::seasonalInstantiatePoints);
    type.Field("replaced", &SeasonSpawnController::replaced);
    type.Operation("TryInitializeSeasonalItems", &SeasonSpawnController::TryInitializeSeasonalItems);
}

// Does not look at initializeByItself. A spawner meant to be dressed from here should have it off,
// or its own start dresses it as well and the decorations are loaded twice.
void SeasonSpawnController::DressAllUnder(const SceneObject& object) {
    for (const Ref<SeasonSpawnController>& spawner : object.GetComponentsInChildren<SeasonSpawnController>()) {
        // TryInitializeSeasonalItems checks the season too; asking first spares a log line for
        // each spawner out of season.
        if (spawner->SeasonActive()) spawner->TryInitializeSeasonalItems();
    }
}

void SeasonSpawnController::TryInitializeSeasonalItems() {
    if (!SeasonActive()) return Log::Info("Didn't work");
    // Hidden at once, without waiting for the decorations to load.
    for (const Ref<SceneObject>& everyday : replaced) everyday->SetActive(false);
    for (std::size_t i = 0; i < seasonalAssets.size(); ++i) {
        const Ref<Transform> point = seasonalInstantiatePoints.at(i);
        // Holds its own copy of the point, so it does not depend on the loop variable if the load
        // finishes later.
        const auto place = [point](const AssetRef<ObjectTemplate>& decoration) { Instantiate(decoration, point); };
        ContentAssetLoader::LoadAsset<ObjectTemplate>(seasonalAssets[i], {point, place});
    }
}

}  // namespace Cindergrove::Scripts::Season
