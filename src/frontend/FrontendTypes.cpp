#include "frontend/FrontendTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "frontend/launch/LoadSceneButton.h"

void RegisterFrontendTypes(TypeRegistry& types) { types.Add<LoadSceneButton>(); }
