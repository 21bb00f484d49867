#pragma once

#include <fmt/format.h>

#include "core/utils/ListUtils.h"

namespace CoreExtensions {

/// Serves everything in this namespace.
extern ClockSeededRandom Random;

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    return Random.Shuffle(list);
}

template <class T>
T Pick(const std::vector<T>& list) {
    return list.empty() ? T() : list[Random.Source().Index(list.size())];
}

/// 0 at first, then one more each time, round and round. `list` only tells the lists apart.
std::size_t NextIndex(const void* list, std::size_t length);

/// Round robin, for each list by its address. Throws for an empty one.
template <class T>
const T& Next(const std::vector<T>& list) {
    return list.at(NextIndex(&list, list.size()));
}

void ClearNextIndexes();
bool ToBoolean(std::string_view text);

}  // namespace CoreExtensions

namespace IEnumerableExtensions {

using Utils::RandomElement;

template <class Sequence, class T = std::ranges::range_value_t<Sequence>>
T FirstElement(const Sequence& sequence, std::type_identity_t<T> defaultValue = {}) {
    return std::empty(sequence) ? defaultValue : *std::begin(sequence);
}

template <class Sequence, class T = std::ranges::range_value_t<Sequence>>
T LastElement(const Sequence& sequence, std::type_identity_t<T> defaultValue = {}) {
    return std::empty(sequence) ? defaultValue : *std::rbegin(sequence);
}

template <class Sequence>
std::string Join(const Sequence& strings, std::string_view separator) {
    return fmt::format("{}", fmt::join(strings, separator));
}

}  // namespace IEnumerableExtensions

namespace CGV::RandomExtension {

using Utils::GetRandomNumbers;

template <class T>
std::vector<T> PickRandomItems(const std::vector<T>& list, int howMany, [[maybe_unused]] bool allowRepeat) {
    return CoreExtensions::Random.PickRandomItems(list, howMany);
}

/// Both indices included. Throws when they lie outside the list.
template <class T>
void ShuffleRange(std::vector<T>& list, int fromIndex, int toIndex) {
    for (int i = fromIndex; i <= toIndex; ++i) std::swap(list.at(Random::Range(fromIndex, toIndex + 1)), list.at(i));
}

}  // namespace CGV::RandomExtension
