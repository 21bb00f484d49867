/*
 * Sets the current season and saves it as its enum number, Halloween as 2; loading sets None but
 * leaves the saved number.
 */
#include "core/context/SeasonContext.h"

#include "engine/platform/Preferences.h"

void SeasonContext::SetSeason(Season season) {
    currentSeason = season;
    Preferences::SetInt(SeasonSaveValue, static_cast<int>(season));
}

void SeasonContext::LoadSeason() {
    currentSeason = Season::None;
    SeasonLoaded = true;
}
