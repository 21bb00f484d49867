/*
 * Links a train spawner to the seasonal decorations: each engine announced is handed to
 * DressAllUnder, which sets off the spawners found on it.
 */
#pragma once

#include "world/seasons/SeasonControllers.h"

class TrainSpawner;

namespace Cindergrove::Scripts::Season {

/// Dresses each engine that a spawner makes.
class TrainSeasonItemsController : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainSeasonItemsController>& type);

    // The engine is dereferenced unchecked, so it must not be null.
    void TryInitializeTrainSeasonalItems(Ref<SceneObject> train) { SeasonSpawnController::DressAllUnder(*train); }

private:
    void OnStarted() override;

    Ref<TrainSpawner> trainSpawner;
};

}  // namespace Cindergrove::Scripts::Season

using Cindergrove::Scripts::Season::TrainSeasonItemsController;
