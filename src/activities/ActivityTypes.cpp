#include "activities/ActivityTypes.h"

#include "engine/reflect/TypeRegistry.h"

void RegisterActivityTypes(TypeRegistry&) {}
