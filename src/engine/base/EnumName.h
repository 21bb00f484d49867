#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Enumerator {
    std::string_view name;
    int value = 0;
};

namespace Detail {

inline constexpr int LowestEnumerator = -1;
inline constexpr int EnumeratorCount = 66;

/// The compiler spells a named value as "Kind::Name" in this signature, and any other as "(Kind)3".
template <class E, E... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ParseEnumerators(std::string_view signature);

template <class E, int... Indices>
const char* SpellEnum(std::integer_sequence<int, Indices...>) {
    return SpellValues<E, static_cast<E>(LowestEnumerator + Indices)...>();
}

}  // namespace Detail

/// The named values of an `enum class`, in ascending order. Only those from -1 to 64 are found.
template <class E>
    requires std::is_enum_v<E>
std::span<const Enumerator> EnumeratorsOf() {
    static const std::vector<Enumerator> enumerators =
        Detail::ParseEnumerators(Detail::SpellEnum<E>(std::make_integer_sequence<int, Detail::EnumeratorCount>()));
    return enumerators;
}

/// The value's name, or its number when it has none.
std::string NameOfValue(std::span<const Enumerator> enumerators, int value);
std::optional<int> ValueOfName(std::span<const Enumerator> enumerators, std::string_view name);

template <class E>
std::string EnumName(E value) {
    return NameOfValue(EnumeratorsOf<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = ValueOfName(EnumeratorsOf<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}
