#pragma once

#include <string_view>
#include <vector>

#include "engine/base/DataError.h"

namespace Detail {

/// The pieces between the separators, without the blanks round them.
std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separator);

/// Throws `DataError` unless all of `text` is a finite number.
float ParseNumber(std::string_view text);

/// Runs `work`, putting `place` before the message of any `DataError`.
template <class Work>
decltype(auto) Within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const DataError& failure) {
        throw DataError("{}: {}", place, failure.what());
    }
}

}  // namespace Detail
