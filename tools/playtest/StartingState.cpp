/*
 * Puts the chosen character, direction, time of day and season into the game's shared context.
 * Empty names leave what is there untouched.
 */
#include "playtest/StartingState.h"

#include "core/context/GameContext.h"
#include "engine/reflect/TypeBuilder.h"

namespace Playtest {
namespace {

template <class Enum>
Enum Named(const std::string& name) {
    Enum value{};
    Codec<Enum>::Read(name, value, ReadContext());
    return value;
}

}  // namespace

void StartingState::Apply() const {
    if (!character.empty()) GameContext::SetSelectedCharacter(RequireAsset<CharacterData>("characters/" + character));
    GameContext::ReturnJourney = isReturn;
    // Set before the explicit time, which therefore wins: `--return --time Morning` plays the way
    // back in the morning.
    if (isReturn) GameContext::DayTime.SetTimePeriod(TimePeriod::Evening);
    if (!time.empty()) GameContext::DayTime.SetTimePeriod(Named<TimePeriod>(time));
    if (!season.empty()) {
        GameContext::Season.SetSeason(Named<Season>(season));
        GameContext::Season.SeasonLoaded = true;
    }
}

}  // namespace Playtest
