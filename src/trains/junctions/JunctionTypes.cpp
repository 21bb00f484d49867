/*
 * Registers the concrete components of the junctions. Junction and Crossroad are not in the list:
 * they are abstract, and the classes built on them take in their fields through Base in their own
 * Describe.
 */
#include "trains/junctions/JunctionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "trains/junctions/ComplexCrossroads.h"
#include "trains/junctions/LeverInteraction.h"
#include "trains/junctions/PathDecision.h"
#include "trains/junctions/PathDecisionComplex.h"
#include "trains/junctions/Ramp.h"
#include "trains/junctions/SignComplexCrossroad.h"
#include "trains/junctions/SimpleCrossroad.h"
#include "trains/junctions/TriggerEvent.h"

void RegisterJunctionTypes(TypeRegistry& types) {
    types.Add<PathDecision, PathDecisionComplex, LeverInteraction, Ramp, SimpleCrossroad, ComplexCrossroads,
              BifurcationSharedRails, SignComplexCrossroad, TriggerEvent>();
}
