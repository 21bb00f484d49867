/*
 * Stores the two lasting switches in preferences and puts the rest of the shared state back to its
 * starting values. Reset is handed to a StaticReset when the program's statics are built.
 */
#include "core/context/GameContext.h"

#include "engine/base/StaticReset.h"
#include "engine/platform/Preferences.h"

namespace {

const StaticReset reset(GameContext::Reset);

// Rebuilds the value in place: its address stays the same, while its members, event slots
// included, start afresh.
template <class T>
void Renew(T& value) {
    std::destroy_at(&value);
    std::construct_at(&value);
}

}  // namespace

// A missing key reads as 1, so the switch starts on.
bool GameContext::PlayUtterances() { return Preferences::GetInt(PlayUtteranceKey, 1) == 1; }

void GameContext::SetPlayUtterances(bool isOn) { Preferences::SetInt(PlayUtteranceKey, isOn ? 1 : 0); }

bool GameContext::CrossPromotion() { return Preferences::GetInt(CrossPromotionKey, 1) == 1; }

void GameContext::SetCrossPromotion(bool isOn) { Preferences::SetInt(CrossPromotionKey, isOn ? 1 : 0); }

// Leaves the preferences alone, so both switches survive it.
void GameContext::Reset() {
    selectedCharacter = nullptr;
    JourneyGameplaySelected = true;
    LoadingJourneySprite = {};
    ReturnJourney = RightToLeftStart = IsJourneyScreenViewEventSent = false;
    StartingPoint = AnimalOnTrackIndex = 0;
    Renew(DayTime);
    Renew(Season);
    journeyPersistantItems.clear();
    humansInCartPersistant.clear();
    clothingItemsPersistant.clear();
}
