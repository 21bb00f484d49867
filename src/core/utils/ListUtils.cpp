/*
 * Draws random whole numbers, distinct on request.
 */
#include "core/utils/ListUtils.h"

#include "engine/base/StaticReset.h"

namespace Quobbin::Utils {

ClockSeededRandom SystemRandom;

namespace {
const StaticReset reset([] { SystemRandom.Reset(); });
}  // namespace

std::vector<int> GetRandomNumbers(int howMany, int maxExclusive, bool allowRepeat) {
    std::vector<int> numbers;
    while (maxExclusive >= 1 && std::ssize(numbers) < howMany) {
        const int drawn = Random::Range(0, maxExclusive);
        // Once all values are in, no new one can turn up and the loop would never end, so repeats
        // are let in: 5 numbers below 3 are 3 distinct ones, then 2 free ones.
        const bool mayRepeat = allowRepeat || std::ssize(numbers) >= maxExclusive;
        if (mayRepeat || std::ranges::find(numbers, drawn) == numbers.end()) numbers.push_back(drawn);
    }
    return numbers;
}

}  // namespace Quobbin::Utils
