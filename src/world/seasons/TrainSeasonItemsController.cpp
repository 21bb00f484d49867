/*
 * Subscribes at its start to the spawner's trainSpawned event, so that engines announced from then
 * on get their seasonal decorations.
 */
#include "world/seasons/TrainSeasonItemsController.h"

#include "trains/character/TrainSpawner.h"
#include "trains/journey/JourneyController.h"

void TrainSeasonItemsController::Describe(TypeBuilder<TrainSeasonItemsController>& type) {
    type.Priority(JourneyController::StartPriority - 1);  // It has to listen before the engine is spawned.
    type.Field("trainSpawner", &TrainSeasonItemsController::trainSpawner);
}

void TrainSeasonItemsController::OnStarted() {
    trainSpawner->trainSpawned.Subscribe({this, &TrainSeasonItemsController::TryInitializeTrainSeasonalItems});
}
