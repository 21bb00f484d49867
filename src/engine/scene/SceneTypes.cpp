/*
 * Adds scene objects, transforms and the three context types to the registry passed in.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Installer.h"

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform>();
    types.Add<ProjectContext, SceneContext, ObjectContext>();
}
