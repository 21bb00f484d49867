/*
 * Recovers enumerator names from the text of a template signature, and looks up names and values
 * in the result.
 */
#include "engine/base/EnumName.h"

#include <algorithm>
#include <cctype>

std::vector<Enumerator> Detail::ParseEnumerators(std::string_view signature) {
    std::string_view list = signature.substr(0, signature.rfind('>'));
    std::vector<Enumerator> enumerators;
    // The values end the signature, so they are read backwards, in step with `value`.
    // "Kind::Device" yields "Device", while "(Kind)3" yields "3" and is dropped for not starting
    // like a name.
    for (int value = LowestEnumerator + EnumeratorCount - 1; value >= LowestEnumerator; --value) {
        const std::size_t end = list.rfind(", ");
        const std::string_view name = list.substr(list.find_last_of(":)< ") + 1);
        if (std::isalpha(name.front()) || name.front() == '_') enumerators.push_back({name, value});
        list = list.substr(0, end);
    }
    std::ranges::reverse(enumerators);
    return enumerators;
}

std::string NameOfValue(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

// Matches exact names only, so a number from NameOfValue is not read back.
std::optional<int> ValueOfName(std::span<const Enumerator> enumerators, std::string_view name) {
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}
