#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorId.h"

/// What code has told one animator. Every value is a float; one that was never set reads as 0.
class AnimatorParameters {
public:
    float Get(AnimatorId id) const;
    bool Has(AnimatorId id) const;
    void Set(AnimatorId id, float value);

    void Fire(AnimatorId trigger);
    void Reset(AnimatorId trigger) { std::erase(waitingTriggers, trigger); }
    void ResetTriggers() { waitingTriggers.clear(); }

    /// Calls `offer(trigger)` for each waiting trigger, oldest first, and drops those for which it returns true.
    /// A trigger reads as 1 during its own call only.
    template <class Offer>
    void OfferTriggers(Offer offer) {
        std::erase_if(waitingTriggers, [&](AnimatorId trigger) { return offer(offered = trigger); });
        offered = {};
    }

private:
    struct Entry {
        AnimatorId id;
        float value;
    };

    std::vector<Entry> entries;  ///< A handful, so searching beats hashing.
    std::vector<AnimatorId> waitingTriggers;
    AnimatorId offered;
};

/// A constant, or a parameter times a constant. In data: `2`, `name` or `[name, 2]`.
struct AnimatorNumber {
    static AnimatorNumber Parse(const Value& written);

    float Get(const AnimatorParameters& parameters) const {
        return parameter == AnimatorId() ? factor : factor * parameters.Get(parameter);
    }

    AnimatorId parameter;
    float factor = 1;
};
