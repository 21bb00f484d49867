#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Codec.h"

namespace Pellimore::DebugWindow::ParseUtilities {

struct ParseResult {
    bool WasSuccess = false;
    Value Value;
};

/// "playbackMode" reads "Playback Mode", "maxHPValue" reads "Max HP Value".
std::string PretifyCamelCase(const std::string& codeName);
/// For text, truth values and the four number types; any other type gives null and false.
bool TryParseType(const std::string& data, const ValueType& type, Value& value);
/// NaN and false for anything that is not a number.
bool TryParseNumericAsFloat(const Value& numberObject, float& parseResult);
/// Integers are truncated toward zero.
bool TryParseFloatAsNumeric(float parseInput, const ValueType& numericType, Value& numericValue);
/// Integer and floating types of the four that parse.
bool IsInteger(const ValueType& type);
bool IsFloating(const ValueType& type);

}  // namespace Pellimore::DebugWindow::ParseUtilities
