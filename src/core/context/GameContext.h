#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/context/DayTimeContext.h"
#include "core/context/SeasonContext.h"
#include "core/data/CharacterData.h"

class Sprite;

namespace Cindergrove::Context {

/// What is carried from one scene to the next, for the whole run.
class GameContext {
public:
    static constexpr const char* PlayUtteranceKey = "PlayUtterance";
    static constexpr const char* CrossPromotionKey = "CrossPromotion";

    GameContext() = delete;

    /// Null until one is chosen in the menu.
    static const AssetRef<CharacterData>& SelectedCharacter() { return selectedCharacter; }
    static void SetSelectedCharacter(AssetRef<CharacterData> character) { selectedCharacter = std::move(character); }

    // The parents' switches, which are on at first and outlast the run.
    static bool PlayUtterances();
    static void SetPlayUtterances(bool isOn);
    static bool CrossPromotion();
    static void SetCrossPromotion(bool isOn);

    static void Reset();

    /// Choosing a character starts a journey rather than creator mode.
    static inline bool JourneyGameplaySelected = true;
    static inline AssetReference<Sprite> LoadingJourneySprite;

    static inline bool ReturnJourney = false;
    /// Of the next journey part, from 1; 0 for its default start.
    static inline int StartingPoint = 0;
    static inline bool RightToLeftStart = false;
    static inline int AnimalOnTrackIndex = 0;
    static inline bool IsJourneyScreenViewEventSent = false;

    static inline DayTimeContext DayTime;
    static inline SeasonContext Season;

    // What rides on into the next journey part. The records are keyed by the seat's index, one entry to a key, and
    // keep the order in which they were written.
    static inline std::vector<std::string> journeyPersistantItems;
    static inline std::vector<std::pair<int, std::string>> humansInCartPersistant;
    static inline std::vector<std::pair<int, std::vector<std::string>>> clothingItemsPersistant;

private:
    static inline AssetRef<CharacterData> selectedCharacter;
};

}  // namespace Cindergrove::Context

using Cindergrove::Context::GameContext;
