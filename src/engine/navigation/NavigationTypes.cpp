/*
 * Adds the navigation agent and surface to the type registry that it is given.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<NavMeshAgent, NavMeshSurface>(); }
