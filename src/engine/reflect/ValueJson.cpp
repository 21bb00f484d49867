/*
 * Turns JSON text into a Value tree and back, by way of an ordered nlohmann tree. FromJson checks
 * the nesting on the raw text, parses it and lets Import rebuild each node by recursion; ToJson
 * runs Export the other way and prints the result. Map entries keep their order in both
 * directions, but objects are written as text and so come back as text.
 */
#include <nlohmann/json.hpp>

#include "engine/reflect/Value.h"

namespace {

using Json = nlohmann::ordered_json;

/// Keeps hostile input from exhausting the stack.
constexpr int DeepestNesting = 200;

Value Import(const Json& json);

Value ImportList(const Json& json) {
    Value::List list;
    list.reserve(json.size());
    for (const Json& item : json) list.push_back(Import(item));
    return list;
}

Value ImportMap(const Json& json) {
    Value::Map map;
    map.reserve(json.size());
    for (auto item = json.begin(); item != json.end(); ++item) map.push_back({item.key(), Import(*item)});
    return map;
}

Value Import(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Too big for a signed 64-bit integer: 9223372036854775808 becomes a double, while
    // 9223372036854775807 stays an integer.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX) return json.get<double>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) return ImportList(json);
    return json.is_object() ? ImportMap(json) : Value();
}

/// A number that came from a float prints as 0.1 rather than 0.10000000149.
Json ExportNumber(double number) {
    const auto narrow = static_cast<float>(number);
    // Only a double that a float holds exactly is rewritten. 0.1f goes through the text "0.1" and
    // becomes the double 0.1; the double 0.1 differs from its float and passes unchanged.
    return narrow == number ? std::strtod(fmt::format("{}", narrow).c_str(), nullptr) : number;
}

Json Export(const Value& value) {
    if (value.IsNull()) return nullptr;
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return ExportNumber(value.AsNumber());
    if (value.IsText() || value.IsObject()) return value.ToString();

    // Chosen before filling, so that an empty map prints as {} and an empty list as [].
    Json json = value.IsMap() ? Json::object() : Json::array();
    if (value.IsMap()) {
        for (const auto& [key, item] : value.AsMap()) json[key] = Export(item);
    } else if (value.IsList()) {
        for (const Value& item : value.AsList()) json.push_back(Export(item));
    } else {
        const Value::Numbers numbers = value.AsNumbers(0, 4);
        for (int i = 0; i < numbers.count; ++i) json.push_back(ExportNumber(numbers.values[i]));
    }
    return json;
}

/// Checked on the text, because the parser copies what it has read by recursion.
void CheckNesting(std::string_view json) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char letter = json[i];
        // Skips the escaped character, so that in "a\"[" the inner quote does not end the text and
        // the bracket is not counted.
        if (letter == '\\') ++i;
        if (letter == '"') isInText = !isInText;
        if (isInText) continue;
        depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        if (depth > DeepestNesting) throw DataError("JSON is nested too deeply");
    }
}

}  // namespace

Value Value::FromJson(std::string_view json) {
    CheckNesting(json);
    try {
        return Import(Json::parse(json));
    } catch (const Json::exception& failure) {
        throw DataError("not valid JSON: {}", failure.what());
    }
}

std::string Value::ToJson(bool indented) const {
    // -1 keeps it on one line, 1 indents by one space a level. Invalid UTF-8 is replaced instead
    // of throwing.
    return Export(*this).dump(indented ? 1 : -1, ' ', false, Json::error_handler_t::replace);
}
