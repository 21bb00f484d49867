/*
 * Adds the four collider types and the rigid body to the type registry in one call.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody>();
}
