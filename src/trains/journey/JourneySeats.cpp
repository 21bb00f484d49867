/*
 * Answers who sits where by walking the coupled carts anew on each call, so nothing here has to be
 * kept up to date when passengers move. Every search starts from the attach points on the carts
 * and narrows them to seats or to items.
 */
#include "trains/carts/Cart.h"
#include "trains/journey/JourneyController.h"

namespace {

// The point itself is among those tested. A seat on the same object as a clothes point counts too.
bool SharesObjectWithClothes(const AttachPoint& point) {
    return std::ranges::any_of(point.GetComponents<AttachPoint>(), &AttachPoint::IsClothesPoint);
}

}  // namespace

std::vector<Ref<AttachPoint>> JourneyController::PointsOnCarts() const {
    std::vector<Ref<AttachPoint>> points;
    for (const Ref<Cart>& each : cartsArray) {
        // Empty entries in the cart list are passed over.
        if (each) std::ranges::copy(each->GetComponentsInChildren<AttachPoint>(), std::back_inserter(points));
    }
    return points;
}

std::vector<Ref<CartAttachPoint>> JourneyController::Seats() const {
    std::vector<Ref<CartAttachPoint>> seats;
    for (const Ref<AttachPoint>& point : PointsOnCarts()) {
        if (const auto seat = point.As<CartAttachPoint>()) seats.push_back(seat);
    }
    return seats;
}

void JourneyController::SetCartEnabled(bool enabled) {
    if (cartItemContainer) cartItemContainer->SetAsValid(enabled);
}

// Looks at all attach points, not just seats, so it also finds a passenger held by another kind of
// point.
std::vector<Ref<IAttachable>> JourneyController::ItemsAboard() const {
    std::vector<Ref<IAttachable>> items;
    for (const Ref<AttachPoint>& point : PointsOnCarts()) {
        if (point->Attached() && !SharesObjectWithClothes(*point)) items.push_back(point->Attached());
    }
    return items;
}

// The index is the seat's own number, not its position in the list. The first seat with that
// number decides, even when it is empty.
Ref<IAttachable> JourneyController::ItemOnSeat(int apIndex) const {
    for (const Ref<CartAttachPoint>& seat : Seats()) {
        if (seat->AttachpointIndex() == apIndex) return seat->Attached();
    }
    return nullptr;
}

Ref<AttachPoint> JourneyController::GetAttachPointAvailable() const {
    for (const Ref<CartAttachPoint>& seat : Seats()) {
        if (seat->IsAvailable()) return seat;
    }
    return nullptr;
}

// With every seat taken, nothing happens and the caller isn't told.
void JourneyController::AttachHumanToCartAttachPoint(Ref<IAttachable> human) {
    if (const Ref<AttachPoint> seat = GetAttachPointAvailable()) seat->Attach(human);
}

void JourneyController::AttachHumanToCartAttachPoint(Ref<IAttachable> human, int apIndex) {
    for (const Ref<CartAttachPoint>& seat : Seats()) {
        // A taken seat doesn't end the search: if two carts both have a seat 1 and the front one
        // is taken, the passenger goes to the rear one.
        if (!seat->IsAvailable() || seat->AttachpointIndex() != apIndex) continue;
        seat->Attach(human);
        return;
    }
}
