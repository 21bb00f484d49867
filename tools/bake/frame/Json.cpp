/*
 * Turns a Yaml tree into compact JSON text. ToJson calls Convert, which works down through maps
 * and lists and picks a JSON type for each scalar.
 */
#include "bake/frame/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;

/// Doubles hold every whole number up to here.
constexpr double LargestExactInteger = 0x1p53;

// 3.0 becomes 3 and 2.5 stays as it is. 1e300 is whole but past the limit, so it stays a double;
// the cast to int64_t would overflow.
Json ConvertNumber(double number) {
    const bool isWhole = number == std::floor(number) && std::abs(number) <= LargestExactInteger;
    return isWhole ? Json(static_cast<int64_t>(number)) : Json(number);
}

Json Convert(const Yaml& yaml) {
    if (yaml.IsMap()) {
        Json object = Json::object();
        for (const auto& [key, value] : yaml.Entries()) object[key] = Convert(value);
        return object;
    }
    if (yaml.IsList()) {
        Json array = Json::array();
        for (const Yaml& item : yaml.Items()) array.push_back(Convert(item));
        return array;
    }
    // Booleans and numbers are tried before plain scalars, which would otherwise turn them into
    // strings. Whatever is none of these becomes null.
    if (yaml.IsBoolean()) return yaml.As<bool>();
    if (yaml.IsNumber()) return ConvertNumber(yaml.As<double>());
    return yaml.IsScalar() ? Json(yaml.As<std::string>()) : Json();
}

}  // namespace

std::string ToJson(const Yaml& yaml) { return Convert(yaml).dump(); }

}  // namespace Bake
