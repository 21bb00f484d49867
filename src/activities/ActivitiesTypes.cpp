/*
 * Enters seven types of the recycling, washing and piglet activities in the registry it is given.
 * A type needs both its header included here and a place in an Add list.
 */
#include "activities/ActivitiesTypes.h"

#include "activities/piglets/PigletAnimator.h"
#include "activities/recycling/ButtonPressObjectInteraction.h"
#include "activities/recycling/RecycleActivityController.h"
#include "activities/recycling/RecycleDraggableObject.h"
#include "activities/recycling/RecyclingBin.h"
#include "activities/washing/Bubble.h"
#include "activities/washing/SpawnObjectInteraction.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterActivityTypes(TypeRegistry& types) {
    types.Add<RecycleActivityController, RecyclingBin, RecycleDraggableObject, ButtonPressObjectInteraction>();
    types.Add<Bubble, SpawnObjectInteraction>();
    types.Add<PigletAnimator>();
}
