/*
 * Creates the piglet at once, but holds it back until the journey has a cart container to receive
 * it, then hands it over turned round and fully muddy.
 */
#include "activities/piglets/SpawnPigInCartAtStart.h"

#include "activities/piglets/MuddyPiglet.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "input/dragging/ItemContainer.h"

namespace Cindergrove::Scripts::Interactions {

void SpawnPigInCartAtStart::Describe(TypeBuilder<SpawnPigInCartAtStart>& type) {
    type.Field("journeyController", &SpawnPigInCartAtStart::journeyController);
    type.Field("pigTemplate", &SpawnPigInCartAtStart::pigTemplate);
}

TimedRoutine SpawnPigInCartAtStart::AddPigToCart() {
    const Ref<PigManager> pig = Instantiate<PigManager>(pigTemplate);
    if (!pig) co_return;
    co_await Until([this] { return journeyController && journeyController->CartItemContainer(); });
    // The wait can span many frames, in which the piglet may have gone, so it is checked again.
    if (!pig) co_return;
    if (const Ref<MuddyPiglet> mud = pig->GetComponentInChildren<MuddyPiglet>()) mud->HandleOnAddedToContainer();
    journeyController->CartItemContainer()->ItemReceived(pig, 0);
    pig->SetPigLocalRotation(0, 180, 0);
    pig->SetMaxMuddinessInstant();
}

}  // namespace Cindergrove::Scripts::Interactions
