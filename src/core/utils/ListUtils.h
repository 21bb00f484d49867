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

/// The first item, which then goes to the back of the list. Throws for an empty one.
template <class T>
T TakeInTurn(std::vector<T>& list) {
    T first = list.at(0);
    std::rotate(list.begin(), list.begin() + 1, list.end());
    return first;
}

/// The first of the references whose target exists and passes `condition`.
template <class Reference, class Condition>
Reference FirstOrNull(const std::vector<Reference>& list, Condition condition) {
    const auto found =
        std::ranges::find_if(list, [&](const Reference& item) { return item && std::invoke(condition, *item); });
    return found == list.end() ? nullptr : *found;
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
