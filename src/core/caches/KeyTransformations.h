#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace Pellimore::Caches {

/// Where a key is kept, relative to a layer's folder.
template <class TKey>
using KeyToPath = std::function<std::string(const TKey&)>;

namespace KeyTransformations {

/// The key's own text: the rule that layers use when given none.
template <class TKey>
std::string AsString(const TKey& key) {
    if constexpr (std::is_convertible_v<const TKey&, std::string>) {
        return std::string(key);
    } else {
        return fmt::format("{}", key);
    }
}

}  // namespace KeyTransformations

/// The rule given, or `AsString` for none.
template <class TKey>
KeyToPath<TKey> OrAsString(KeyToPath<TKey> rule) {
    return rule ? std::move(rule) : KeyToPath<TKey>(&KeyTransformations::AsString<TKey>);
}

}  // namespace Pellimore::Caches
