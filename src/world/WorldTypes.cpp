#include "world/WorldTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/seasons/ContextChangeEvent.h"
#include "world/seasons/ContextSetters.h"
#include "world/steering/AgentObstacle.h"
#include "world/trackside/ItemSpawnerController.h"
#include "world/voices/ParticleEmotes.h"
#include "world/wildlife/InteractableLandPoint.h"

void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<RaiseEventObjectInteraction, ContextChangeEvent, DayTimeShaderGlobalSetter>();
    types.Add<Cindergrove::Characters::ParticleEmotes>();
    types.Add<AgentObstacle, InteractableLandPoint, ItemSpawnerController>();
}
