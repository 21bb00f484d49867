/*
 * Turns text into typed values, moves numbers to and from float, and makes code names readable.
 * TryParseType looks the type up in a table of parsers built on first use, while the float
 * conversions go by IsInteger and IsFloating. The Try functions write their output even when they
 * fail, so callers must go by the returned bool and not by the value.
 */
#include "devtools/members/ParseUtilities.h"

#include <cmath>
#include <functional>

#include "engine/base/Strings.h"

namespace Pellimore::DebugWindow::ParseUtilities {
namespace {

using Parser = std::function<ParseResult(const std::string&)>;

template <class T>
ParseResult ParseAs(const std::string& text) {
    // A failed parse still carries a zero of type T: "abc" read as int gives false and 0.
    if (const auto number = Strings::ParseNumber<T>(text)) return {true, Value(*number)};
    return {false, Value(T{})};
}

/// In the order they are tried.
const std::vector<std::pair<std::type_index, Parser>>& TypeParsers() {
    static const std::vector<std::pair<std::type_index, Parser>> parsers{
        {typeid(std::string), [](const std::string& text) { return ParseResult{true, Value(text)}; }},
        {typeid(bool),
         [](const std::string& text) {
             // Blanks around a truth value are dropped, whereas the string parser above keeps its
             // text exactly as typed.
             const auto flag = Strings::ParseBool(Strings::Trim(text));
             return ParseResult{flag.has_value(), Value(flag.value_or(false))};
         }},
        {typeid(int), ParseAs<int>},
        {typeid(std::int64_t), ParseAs<std::int64_t>},
        {typeid(float), ParseAs<float>},
        {typeid(double), ParseAs<double>},
    };
    return parsers;
}

}  // namespace

std::string PretifyCamelCase(const std::string& codeName) {
    if (codeName.empty()) return codeName;
    std::string name = codeName;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // A blank before a capital that starts a word, or that follows a small letter; never at the start.
    std::string spaced;
    // In "MaxHPValue", H follows the small x and V precedes the small a, so both get a blank; P
    // has capitals on both sides and gets none. A digit is not a small letter: "Slot2X" stays
    // whole, but "Level2Boss" becomes "Level2 Boss".
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool isCapital = std::isupper(static_cast<unsigned char>(name[i]));
        const bool startsWord = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        const bool followsSmall = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (i > 0 && isCapital && (startsWord || followsSmall)) spaced += ' ';
        spaced += name[i];
    }
    return std::string(Strings::Trim(spaced));
}

bool TryParseType(const std::string& data, const ValueType& type, Value& value) {
    for (const auto& [id, parser] : TypeParsers()) {
        if (id != type.id) continue;
        ParseResult result = parser(data);
        value = std::move(result.Value);
        return result.WasSuccess;
    }
    value = Value();
    return false;
}

bool TryParseNumericAsFloat(const Value& numberObject, float& parseResult) {
    if (numberObject.IsNumber()) {
        parseResult = numberObject.AsFloat();
        return true;
    }
    parseResult = std::nanf("");
    return false;
}

bool IsInteger(const ValueType& type) { return type.id == typeid(int) || type.id == typeid(std::int64_t); }
bool IsFloating(const ValueType& type) { return type.id == typeid(float) || type.id == typeid(double); }

bool TryParseFloatAsNumeric(float parseInput, const ValueType& numericType, Value& numericValue) {
    if (IsFloating(numericType)) {
        // The value holds a float even when the type asked for is double.
        numericValue = Value(parseInput);
    } else if (IsInteger(numericType)) {
        // Held as a 64-bit integer even when the type is int: 2.9 gives 2 and -2.9 gives -2.
        numericValue = Value(static_cast<std::int64_t>(std::trunc(parseInput)));
    } else {
        numericValue = Value();
        return false;
    }
    return true;
}

}  // namespace Pellimore::DebugWindow::ParseUtilities
