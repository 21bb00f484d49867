#pragma once

#include "core/EventSlot.h"

namespace Cindergrove::Context {

enum class Season { None, Birthday, Halloween, Christmas };

class SeasonContext {
public:
    static constexpr const char* SeasonSaveValue = "SeasonSaveValue";

    Season CurrentSeason() const { return currentSeason; }
    /// Also saves it, and tells nobody.
    void SetSeason(Season season);
    /// Each run starts without a season: the saved one is not read back.
    void LoadSeason();
    IEventRegister<Season>& SeasonChanged() { return currentSeasonChanged; }

    bool SeasonLoaded = false;

private:
    Season currentSeason = Season::None;
    EventSlot<Season> currentSeasonChanged;
};

}  // namespace Cindergrove::Context

using Cindergrove::Context::Season;
using Cindergrove::Context::SeasonContext;
