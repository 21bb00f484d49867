// The yard engine's rounds: it fetches its emptied cart, fills it at the restock point and brings it back.
#include "activities/recycling/RecycleActivityController.h"
#include "activities/recycling/RecycleDraggableObject.h"
#include "engine/audio/Audio.h"
#include "input/dragging/ItemContainer.h"
#include "trains/carts/Cart.h"
#include "trains/character/TrainCharacter.h"

namespace {

constexpr float TravelSpeed = 2;
// An upper limit: a restock brings fewer when fewer templates match the active types.
constexpr int ItemsPerRestock = 3;

}  // namespace

// The destination is projected onto the nearest point of the yard engine's rails, so a marker may
// stand beside the track. The callback is what carries the round on to its next step.
void RecycleActivityController::TravelTo(Ref<Transform> destination, Action<> callback) {
    grubbinTrainMovementController->CurrentSpeed = 0;
    const RailPoint target = TrainRails::ClosestPointInRails(*grubbinsRails, destination->Position());
    grubbinTrainMovementController->TravelTo(target.rails, target.t, std::move(callback));
    // Speed is given back only after the new target is set, so the engine does not run on towards
    // the old one.
    grubbinTrainMovementController->CurrentSpeed = TravelSpeed;
}

// Uses the same projection as TravelTo, but places the engine there directly and has no callback,
// so it does not advance a round.
void RecycleActivityController::TeleportTo(Ref<Transform> destination) {
    const RailPoint target = TrainRails::ClosestPointInRails(*grubbinsRails, destination->Position());
    grubbinTrainMovementController->SetPosition(target.rails, target.t);
}

void RecycleActivityController::GoForEmptyCart() {
    restocking = true;
    TravelTo(grubbinDropOffPoint, {this, &RecycleActivityController::TakeCartAndGoHome});
}

void RecycleActivityController::TakeCartAndGoHome() {
    // Runs on arrival at the drop-off point. The cart has to be attached before the next leg so
    // that it travels along.
    grubbinsCart->AttachCart(grubbinTrainCharacter, grubbinTrainMovementController);
    TravelTo(grubbinRestockPoint, {this, &RecycleActivityController::RestockContainer});
    Audio::Get().Play("cgv_sfx_j2_grubbins_recycling_cart_pick_up");
}

// Normally the arrival callback at the restock point. The greeting calls it directly, so the first
// load skips the trip for an empty cart.
void RecycleActivityController::RestockContainer() {
    Log::Info("Testing automated movement + RestockContainer");
    GenerateItems(ItemsPerRestock);
    BringFullCart();
}

void RecycleActivityController::GenerateItems(int amount) {
    for (const AssetRef<ObjectTemplate>& original : ChooseTemplates(amount)) {
        const Ref<SceneObject> copy = Instantiate(original);
        const Ref<RecycleDraggableObject> item = copy->GetComponent<RecycleDraggableObject>();
        // Generated pieces stay still even when a bin throws them out, since the wobble requested
        // on landing is then refused.
        item->DeactivateWobble();
        // A jump time of zero, because the cart is filled without any flight.
        grubbinsItemContainer->ItemReceived(item, 0);
        listOfCurrentRecyclingItemInstances.push_back(item);
    }
}

// Keeps the templates of active types, then draws without repeats by sorting them on random keys.
// With five matches, three wanted and keys 40, 7, 90, 12 and 55, the result is the second, fourth
// and first.
std::vector<AssetRef<ObjectTemplate>> RecycleActivityController::ChooseTemplates(int amount) {
    std::vector<AssetRef<ObjectTemplate>> chosen;
    for (const AssetRef<ObjectTemplate>& original : listOfRecyclingItems) {
        // The type is read from the template's prototype, so nothing is instantiated just to be
        // tested.
        const auto type = original->Prototype().GetComponent<RecycleDraggableObject>()->recycleItemType;
        if (std::ranges::find(currentlyActiveRecycleItemTypes, type) != currentlyActiveRecycleItemTypes.end()) {
            chosen.push_back(original);
        }
    }
    // Two matches for an amount of three give two pieces, in list order and without using the
    // random source. Returning here also keeps the last loop, which reads exactly `amount`
    // entries, within range.
    if (std::ssize(chosen) <= amount) return chosen;
    std::vector<std::pair<std::uint32_t, AssetRef<ObjectTemplate>>> keyed;
    constexpr std::uint64_t KeyBits = 0x7FFFFFFF;  // A non-negative 31-bit draw for each.
    for (AssetRef<ObjectTemplate>& original : chosen) keyed.emplace_back(rnd.Bits() & KeyBits, std::move(original));
    // Only the keys are compared, never the templates, and equal keys keep their list order.
    std::ranges::stable_sort(keyed, {}, &decltype(keyed)::value_type::first);
    chosen.clear();
    for (int i = 0; i < amount; ++i) chosen.push_back(std::move(keyed[i].second));
    return chosen;
}

void RecycleActivityController::BringFullCart() {
    Log::Info("Testing automated movement + BringFullCart");
    TravelTo(grubbinDropOffPoint, {this, &RecycleActivityController::DropOffCartAndMoveHome});
}

void RecycleActivityController::DropOffCartAndMoveHome() {
    Log::Info("Testing automated movement + DropOffCartAndMoveHome");
    // Runs on arrival at the drop-off point. Detaching before the last leg leaves the full cart
    // there while the engine goes on to rest.
    grubbinsCart->DetachCart();
    ChangeExpression(ExpressionRequest::Surprised);
    TravelTo(grubbinRestingPoint, {this, &RecycleActivityController::RestockFinished});
    Audio::Get().Play("cgv_sfx_j2_grubbins_recycling_cart_drop_off");
}
