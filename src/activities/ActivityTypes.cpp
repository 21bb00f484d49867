#include "activities/ActivityTypes.h"

#include "activities/boattrip/ShootingStar.h"
#include "activities/boattrip/ShootingStarController.h"
#include "activities/boattrip/StarGazingConstellation.h"
#include "activities/boattrip/StarGazingController.h"
#include "activities/boattrip/StarGazingInput.h"
#include "activities/boattrip/StarGazingStar.h"
#include "activities/boattrip/StarGazingTappableBrick.h"
#include "activities/boattrip/StarryIslandController.h"
#include "activities/station/TrainStationController.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterActivityTypes(TypeRegistry& types) {
    using namespace CGV::BoatTrip;
    using namespace CGV::BoatTrip::StarGazing;
    types.Add<TrainStationController>();
    types.Add<StarryIslandController, ShootingStarController, ShootingStar>();
    types
        .Add<StarGazingController, StarGazingConstellation, StarGazingStar, StarGazingInput, StarGazingTappableBrick>();
}
