#pragma once

#include <algorithm>

#include "core/utils/ClockSeededRandom.h"
#include "core/utils/Utils.h"

namespace Quobbin::Utils {

/// Serves `Shuffle` and `PickRandomItems`; the rest draw from the shared source.
extern ClockSeededRandom SystemRandom;

/// In [0, maxExclusive). Without `allowRepeat` they are distinct until every value has been used.
std::vector<int> GetRandomNumbers(int howMany, int maxExclusive, bool allowRepeat);

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    return SystemRandom.Shuffle(list);
}

template <class T>
std::vector<T> PickRandomItems(const std::vector<T>& list, int howMany) {
    return SystemRandom.PickRandomItems(list, howMany);
}

template <class Sequence, class T = std::ranges::range_value_t<Sequence>>
T RandomElement(const Sequence& sequence, std::type_identity_t<T> defaultValue = {}) {
    const auto count = std::ranges::distance(sequence);
    return count == 0 ? defaultValue : *std::next(std::begin(sequence), Random::Index(count));
}

template <class Sequence, class Condition>
int Count(const Sequence& sequence, Condition condition) {
    return static_cast<int>(std::ranges::count_if(sequence, condition));
}

/// Every occurrence of an item but its first.
template <class T>
std::vector<T> FindDuplicates(const std::vector<T>& list) {
    std::vector<T> duplicates;
    for (auto item = list.begin(); item != list.end(); ++item) {
        if (std::find(list.begin(), item, *item) != item) duplicates.push_back(*item);
    }
    return duplicates;
}

}  // namespace Quobbin::Utils
