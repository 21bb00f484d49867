#pragma once

#include "core/EventSlot.h"

namespace Cindergrove::Context {

enum class TimePeriod { Morning, Afternoon, Evening };

class DayTimeContext {
public:
    TimePeriod Period() const { return period; }
    /// Tells nobody: a scene reads the period as it starts, and keeps its light until it ends.
    void SetTimePeriod(TimePeriod newPeriod) { period = newPeriod; }
    IEventRegister<TimePeriod>& TimePeriodChanged() { return timePeriodChanged; }

private:
    TimePeriod period = TimePeriod::Morning;
    EventSlot<TimePeriod> timePeriodChanged;
};

}  // namespace Cindergrove::Context

using Cindergrove::Context::DayTimeContext;
using Cindergrove::Context::TimePeriod;
