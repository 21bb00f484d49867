/*
 * Stores the values and triggers that code gives an animator, and reads numbers that may depend on
 * them. Values are found by hashed name, while triggers wait in a separate list until
 * OfferTriggers hands them out.
 */
#include "engine/animation/AnimatorParameters.h"

float AnimatorParameters::Get(AnimatorId id) const {
    // Tested first, so a trigger on offer reads as 1 even if a value was set under the same name.
    if (id == offered) return 1;
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? 0 : found->value;
}

// Tells a parameter set to 0 from one never set, which Get cannot.
bool AnimatorParameters::Has(AnimatorId id) const { return std::ranges::count(entries, id, &Entry::id) > 0; }

void AnimatorParameters::Set(AnimatorId id, float value) {
    if (!std::isfinite(value)) return;  // As a speed it would spoil a state's clock for good.
    const auto found = std::ranges::find(entries, id, &Entry::id);
    (found == entries.end() ? entries.emplace_back() : *found) = {id, value};
}

void AnimatorParameters::Fire(AnimatorId trigger) {
    // Removing it first keeps a trigger in the list once and makes it the newest: firing a, b, a
    // leaves b, a.
    Reset(trigger);
    waitingTriggers.push_back(trigger);
}

// With `speed` at 3, `[speed, 2]` gives 6, `speed` gives 3 and a plain 2 stays 2.
AnimatorNumber AnimatorNumber::Parse(const Value& written) {
    if (written.IsNumber()) return {.factor = written.AsFloat()};
    if (written.IsText()) return {.parameter = written.AsText()};
    if (written.AsList().size() != 2) written.ThrowExpected("a number, a parameter or [parameter, factor]");
    return {written.AsList()[0].AsText(), written.AsList()[1].AsFloat()};
}
