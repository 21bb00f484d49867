/*
 * Matches logged failures against announced texts. Excuse alone marks an expectation as met, so
 * Check must run before CheckAllExpectedCame.
 */
#include "playtest/measure/ErrorWatch.h"

#include "playtest/script/PlayFailure.h"

namespace Playtest {

void ErrorWatch::Check() {
    std::erase_if(unjudged, [this](const std::string& failure) { return Excuse(failure); });
    if (!unjudged.empty()) throw PlayFailure("the game logged: {}", fmt::join(unjudged, "\n  and: "));
}

void ErrorWatch::CheckAllExpectedCame() const {
    for (const Expectation& each : expectations) {
        if (!each.isMet) throw PlayFailure("the game never logged an error with '{}'", each.text);
    }
}

bool ErrorWatch::Excuse(const std::string& failure) {
    bool isExcused = false;
    // No early exit: one failure may meet several expectations, and each stays in force for later
    // failures.
    for (Expectation& each : expectations) {
        if (failure.find(each.text) != std::string::npos) each.isMet = isExcused = true;
    }
    return isExcused;
}

}  // namespace Playtest
