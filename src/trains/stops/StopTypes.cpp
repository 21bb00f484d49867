/*
 * Adds the stop components to the registry in one call, so a new kind of stop has to be listed
 * here too.
 */
#include "trains/stops/StopTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "trains/stops/EndingPointInteraction.h"
#include "trains/stops/TrainGradualStopInteraction.h"
#include "trains/stops/TrainStopCollider.h"
#include "trains/stops/TrainStopSensor.h"

void RegisterStopTypes(TypeRegistry& types) {
    types.Add<TrainStopCollider, TrainGradualStopInteraction, TrainStopSensor, EndingPointInteraction>();
}
