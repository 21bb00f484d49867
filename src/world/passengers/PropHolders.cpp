/*
 * Picks the holder that decides how a passenger behaves with a prop, and records holders by hold
 * position. The factory prepares a holder before returning it; the collection then forwards held,
 * released and tap calls to those it contains.
 */
#include "world/passengers/PropHolders.h"

#include "world/passengers/Human.h"

namespace CGV::Human {

PropHolderPtr PropHolderFactory::GetHolder(Ref<IAttachable> heldObject, Ref<Human> human) const {
    const auto special =
        std::ranges::find_if(propHolders, [&](auto& each) { return each->IsIntendedForProp(heldObject); });
    // Holders are shared objects, not made for each prop, so Init and HeldProp replace what an
    // earlier prop left in the same one.
    const PropHolderPtr holder = special != propHolders.end() ? *special : defaultPropHolder;
    holder->Init(heldObject, human);
    holder->HeldProp = heldObject;
    return holder;
}

void PropHolderCollection::Add(HoldPosition position, PropHolderPtr holder) {
    // When the position is taken, emplace leaves the present holder in place.
    if (!propHolders.emplace(position, std::move(holder)).second) {
        throw std::logic_error("Two hold points of one passenger have the same hold position");
    }
}

bool PropHolderCollection::CanHoldProp(const IHoldable& prop) const {
    using enum HoldPosition;
    // A prop's hold position is tested as flags, so one prop can suit several positions.
    const auto wants = [&](HoldPosition position) { return ShareAFlag(prop.GetHoldPosition(), position); };
    if (Contains(BothHands) && (wants(LeftHand) || wants(RightHand))) return false;
    return !((Contains(LeftHand) || Contains(RightHand)) && wants(BothHands));
}

bool PropHolderCollection::DidPerformTapReaction() {
    // Stops at the first holder that takes the tap; later ones do not hear of it. With nothing
    // held the result is false.
    return std::ranges::any_of(propHolders, [](auto& held) { return held.second->DidPerformTapReaction(); });
}

}  // namespace CGV::Human
