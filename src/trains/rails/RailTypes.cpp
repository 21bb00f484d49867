/*
 * Registers both rail component types with the registry that the caller passes in.
 */
#include "trains/rails/RailTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "trains/rails/TrainRails.h"
#include "trains/rails/TrainRailsFoundation.h"

void RegisterRailTypes(TypeRegistry& types) { types.Add<TrainRails, TrainRailsFoundation>(); }
