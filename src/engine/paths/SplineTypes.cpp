/*
 * Adds the three spline components to the type registry that it is given.
 */
#include "engine/paths/SplineTypes.h"

#include "engine/paths/SplineAnimate.h"
#include "engine/paths/SplineInstancer.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterSplineTypes(TypeRegistry& types) { types.Add<SplineAnimate, SplineContainer, SplineInstancer>(); }
