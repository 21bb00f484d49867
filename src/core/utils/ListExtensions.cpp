/*
 * Holds the generator and the table of list positions behind the list helpers; the static reset
 * clears both.
 */
#include "core/utils/ListExtensions.h"

#include <map>

#include "engine/base/StaticReset.h"
#include "engine/base/Strings.h"

namespace CoreExtensions {

ClockSeededRandom Random;

namespace {

std::map<const void*, std::size_t> Indexes;

const StaticReset reset([] {
    Random.Reset();
    ClearNextIndexes();
});

}  // namespace

std::size_t NextIndex(const void* list, std::size_t length) {
    const auto [last, isFirst] = Indexes.try_emplace(list, 0);
    // With length 3, repeated calls give 0, 1, 2, 0. A length of 0 must skip this, as the modulo
    // would divide by zero.
    if (!isFirst && length > 0) last->second = (last->second + 1) % length;
    return last->second;
}

void ClearNextIndexes() { Indexes.clear(); }

bool ToBoolean(std::string_view text) { return Strings::ToLower(text) == "true"; }

}  // namespace CoreExtensions
