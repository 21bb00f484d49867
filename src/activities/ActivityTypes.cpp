/*
 * Enters the types of the boat trip, station, stickers, recycling, washing and piglet activities
 * in the registry it is given, related types together. Add takes the types as template arguments,
 * so each must be declared by an include here and named in a list to be registered. Types without
 * a header of their own name, such as WashingManagerInstaller and MuddyPiglet, come in through the
 * others.
 */
#include "activities/ActivityTypes.h"

#include "activities/boattrip/ShootingStar.h"
#include "activities/boattrip/ShootingStarController.h"
#include "activities/boattrip/StarGazingConstellation.h"
#include "activities/boattrip/StarGazingController.h"
#include "activities/boattrip/StarGazingInput.h"
#include "activities/boattrip/StarGazingStar.h"
#include "activities/boattrip/StarGazingTappableBrick.h"
#include "activities/boattrip/StarryIslandController.h"
#include "activities/piglets/MudManager.h"
#include "activities/piglets/MudParticles.h"
#include "activities/piglets/PigManager.h"
#include "activities/piglets/PigletAnimator.h"
#include "activities/piglets/SpawnPigInCartAtStart.h"
#include "activities/piglets/WashingPig.h"
#include "activities/piglets/WashingSpot.h"
#include "activities/recycling/ButtonPressObjectInteraction.h"
#include "activities/recycling/RecycleActivityController.h"
#include "activities/recycling/RecycleDraggableObject.h"
#include "activities/recycling/RecyclingBin.h"
#include "activities/station/TrainStationController.h"
#include "activities/stickers/ChocolateSauce.h"
#include "activities/stickers/CloseStickersActivity.h"
#include "activities/stickers/Sticker.h"
#include "activities/stickers/StickerGameInstaller.h"
#include "activities/stickers/StickerUIElement.h"
#include "activities/stickers/StickersScrollViewController.h"
#include "activities/washing/Bubble.h"
#include "activities/washing/SpawnBubblesOverObjectInteraction.h"
#include "activities/washing/SpawnObjectInteraction.h"
#include "activities/washing/WashingManager.h"
#include "engine/reflect/TypeRegistry.h"

// Both boat trip namespaces are opened for the whole function: StarGazing is nested in BoatTrip,
// and its names need a directive of their own.
void RegisterActivityTypes(TypeRegistry& types) {
    using namespace CGV::BoatTrip;
    using namespace CGV::BoatTrip::StarGazing;
    types.Add<TrainStationController>();
    {
        using namespace Cindergrove::BaseActivities::StickersActivity;
        // The braces keep this using-directive local, so the sticker names are not opened to the
        // lists that follow.
        types.Add<StickerGame, StickersScrollViewController, StickerUIElement, CloseStickersActivity>();
        // ChocolateSauce is written in full because it lives outside the stickers namespace opened
        // here.
        types.Add<StickerGameInstaller, Sticker, Cindergrove::Scripts::Interactions::ChocolateSauce>();
    }
    types.Add<StarryIslandController, ShootingStarController, ShootingStar>();
    types
        .Add<StarGazingController, StarGazingConstellation, StarGazingStar, StarGazingInput, StarGazingTappableBrick>();
    types.Add<RecycleActivityController, RecyclingBin, RecycleDraggableObject, ButtonPressObjectInteraction>();
    types.Add<Bubble, SpawnObjectInteraction, SpawnBubblesOverObjectInteraction>();
    types.Add<WashingManager, WashingManagerInstaller, WashingPig, WashingSpot>();
    types.Add<PigletAnimator, PigManager, PigManagerInstaller, MuddyPiglet, MudManager, MudManagerInstaller,
              MudParticles, SpawnPigInCartAtStart>();
}
