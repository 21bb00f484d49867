#include "creator/CreatorTypes.h"

#include "creator/persistence/JourneyMakerPersistanceService.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterCreatorTypes(TypeRegistry& types) { types.Add<JourneyMakerPersistenceServiceInstaller>(); }
