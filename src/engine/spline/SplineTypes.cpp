/*
 * Registers SplineAnimate, SplineContainer and SplineInstancer with the given type registry in one
 * call.
 */
#include "engine/spline/SplineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/spline/SplineAnimate.h"
#include "engine/spline/SplineInstancer.h"

void RegisterSplineTypes(TypeRegistry& types) { types.Add<SplineAnimate, SplineContainer, SplineInstancer>(); }
