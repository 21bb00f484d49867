/*
 * Sets out a duck and a random number of ducklings at the start, then counts the trash put into
 * and taken out of the cart. Each change of the count is followed by a check, and when the count
 * matches the item manager's number the celebration runs in timed steps: the ducks hop, the engine
 * dances, and its expression returns to the default as the train is released. Respawn and pond
 * points are used up as they are handed out, so no two ducklings share one.
 */
#include "world/wildlife/DuckPond.h"

#include "core/utils/ListExtensions.h"
#include "core/utils/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/stops/TrainStopCollider.h"
#include "trains/voice/JourneyExpressionController.h"
#include "world/trackside/PickableItemManager.h"
#include "world/wildlife/Duck.h"

namespace Cindergrove::Scripts::Interactions {

void DuckPond::Describe(TypeBuilder<DuckPond>& type) {
    using Self = DuckPond;
    type.Inject(&Self::journeyExpressionController);
    type.Inject(&Self::journeyController);
    type.Field("trainStopCollider", &Self::trainStopCollider);
    type.Field("duckTemplate", &Self::duckTemplate);
    type.Field("duckRespawnPosition", &Self::duckRespawnPosition);
    type.Field("ducklingTemplate", &Self::ducklingTemplate);
    type.Field("ducklingsRespawnPositions", &Self::ducklingsRespawnPositions);
    type.Field("pickableItemManager", &Self::pickableItemManager);
    type.Field("duckPondPosition", &Self::duckPondPosition);
    type.Field("ducklingPondPositions", &Self::ducklingPondPositions);
    type.Property("trashAddedToCart", &Self::trashAddedToCart);
    type.Property("IsPondClear", &Self::IsPondClear);
    type.Property("duck", &Self::duck);
    type.Property("ducklings", &Self::ducklings);
    type.Operation("OnTrashAddedToCart", &Self::OnTrashAddedToCart);
    type.Operation("OnTrashRemovedFromCart", &Self::OnTrashRemovedFromCart);
    type.Operation("OnTappedTrash", &Self::OnTappedTrash);
    type.Operation("OnDraggedTrash", &Self::OnDraggedTrash);
}

Ref<Transform> DuckPond::TakeRandom(std::vector<Ref<Transform>>& points) {
    if (points.empty()) return nullptr;
    CoreExtensions::Shuffle(points);
    // Copied before the erase, which would leave a reference to the front element dangling.
    const Ref<Transform> point = points.front();
    points.erase(points.begin());
    return point;
}

Ref<Duck> DuckPond::Hatch(const AssetRef<ObjectTemplate>& original, Transform& place) {
    const Ref<Duck> hatched = Instantiate<Duck>(original, place.Position(), place.Rotation(), place);
    // Gives the duck its way back to this pond.
    hatched->SetDuck(*this);
    return hatched;
}

void DuckPond::RespawnDucks() {
    duck = Hatch(duckTemplate, *duckRespawnPosition);
    // The upper bound is exclusive, hence the added one: the count runs from 2 to 5.
    const int count = Random::Range(FewestDucklings, MostDucklings + 1);
    for (int each = 0; each < count; ++each) {
        const Ref<Transform> point = GetRespawnPosition();
        // Running out of points ends the hatching early, with fewer ducklings than drawn.
        if (!point) break;
        ducklings.push_back(Hatch(ducklingTemplate, *point));
    }
}

bool DuckPond::IsPondClear() const {
    // With three pieces this is false at a count of 2 and true at 3. Without an item manager the
    // pond never counts as clear.
    return pickableItemManager && pickableItemManager->RespawnPositions() == trashAddedToCart;
}

void DuckPond::OnTrashAddedToCart() {
    ++trashAddedToCart;
    CheckForPondClear();
}

void DuckPond::OnTrashRemovedFromCart() {
    --trashAddedToCart;
    CheckForPondClear();
}

void DuckPond::CheckForPondClear() {
    if (IsPondClear()) MakeDucksGoToPond();
}

// A duckling with no pond point left, on a later clearing, stays where it is.
void DuckPond::MakeDucksGoToPond() {
    // The routines are started and not awaited, so the duck and all the ducklings hop at the same
    // time.
    if (duck) duck->StartRoutine(duck->GoToPond(duckPondPosition));
    for (const Ref<Duck>& duckling : ducklings) {
        if (!duckling) continue;
        if (const Ref<Transform> point = GetPondPosition()) duckling->StartRoutine(duckling->GoToPond(point));
    }
    // The delay counts from the start of the hops, not from their end. A jump of 2 seconds is
    // therefore still under way when the dance begins after 1.5.
    StartRoutine(Utils::DoAfter(CelebrateDelay, [this] { Celebrate(); }));
}

void DuckPond::Celebrate() {
    journeyController->GetTrainCharacter()->SetShouldEmmitSmokeEmote(false);
    journeyExpressionController->ChangeExpression(ExpressionRequest::Dancing);
    StartRoutine(Utils::DoAfter(DanceSeconds, [this] { EndCelebration(); }));
}

void DuckPond::EndCelebration() {
    journeyExpressionController->ChangeExpression(ExpressionRequest::Default);
    // Done last, so the train is let go only after the dance, about 3.5 seconds after the hops
    // began.
    if (trainStopCollider) trainStopCollider->AllowTrainToMove();
}

void DuckPond::OnTappedTrash(Ref<SceneObject> trash) {
    // A trash object without children makes no sound when tapped.
    if (!trash || trash->GetTransform().ChildCount() == 0) return;
    Log::Info("ON TAPPED TRASH");
    Audio::Get().PlayAt(TrashTapSound, GetTransform());
}

void DuckPond::OnDraggedTrash() {
    Log::Info("ON DRAGGED TRASH");
    Audio::Get().PlayAt(TrashDragSound, GetTransform());
}

}  // namespace Cindergrove::Scripts::Interactions
