/*
 * Hands the types for engines, steam, faces, voices and carts to the registry in one call, grouped
 * by the area they belong to.
 */
#include "trains/character/CharacterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "trains/carts/Accelerometer.h"
#include "trains/carts/Cart.h"
#include "trains/carts/CartController.h"
#include "trains/carts/CartRideReactions.h"
#include "trains/character/Demo.h"
#include "trains/character/MovementLoopPlayer.h"
#include "trains/character/SteamEmitter.h"
#include "trains/character/TrainCharacter.h"
#include "trains/character/TrainSpawner.h"
#include "trains/face/EyeBlinks.h"
#include "trains/face/FaceExpressions.h"
#include "trains/face/FaceProjection.h"
#include "trains/face/LookingController.h"
#include "trains/face/SideSkewProjection.h"
#include "trains/face/SkewController.h"
#include "trains/voice/JourneySoundController.h"
#include "trains/voice/TrainCharacterUtterancesController.h"

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<TrainCharacter, TrainSpawner, TrainMovementController>();
    types.Add<SteamEmitter, SteamShapeEmitter, MovementLoopPlayer, Demo>();
    types.Add<EyeBlinks, FaceExpressions, FaceProjection, SideSkewProjection, SkewController, LookingController>();
    types.Add<TrainCharacterUtterancesController, JourneyCharacterUtteranceController, JourneyExpressionController,
              JourneySoundController>();
    // RideEvents has pure virtual methods and cannot be created, so its two subclasses stand here.
    // PeopleRideReactions is the global class from RideEvents.h, not the enum of that name inside
    // CartRideReactions.
    types.Add<Cart, CartController, Accelerometer, CartRideReactions, PeopleRideReactions>();
}
