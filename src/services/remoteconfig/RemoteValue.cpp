/*
 * Reads remote configuration from XML into typed values and turns such values back into text.
 * ParseRemoteConfigDocument walks the elements and gives each accepted Value to ParseRemoteValue,
 * which tries the types from the strictest form to plain text. The type is thus decided by the
 * text alone, and the order of the attempts is part of the format.
 */
#include "services/remoteconfig/RemoteValue.h"

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/base/Strings.h"
#include "services/configuration/XmlReader.h"

namespace Pellimore::Configuration::Remote {
namespace {

constexpr std::size_t DateTimeLength = 14;  // "HH:mm;yy:MM:dd"
/// Two-digit years up to this one are in this century; later ones in the last.
constexpr int LatestTwoDigitYear = 29;

std::optional<int> TwoDigits(const std::string& text, std::size_t at) {
    // isdigit is undefined for negative values, which a plain char may hold, hence the casts. The
    // caller ensures that `at + 1` lies within the text.
    if (!std::isdigit(static_cast<unsigned char>(text[at])) ||
        !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
        return std::nullopt;
    }
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Indexes by month, so the caller must have checked that it is 1 to 12.
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

struct Visitor {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const RemoteDateTime& time) const {
        return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
    }
    std::string operator()(bool flag) const { return Strings::TrueOrFalse(flag); }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(float number) const { return fmt::format("{}", number); }
};

}  // namespace

std::optional<RemoteDateTime> ParseRemoteDateTime(const std::string& text) {
    // The length is tested first, which makes the fixed positions here and below valid.
    if (text.size() != DateTimeLength || text[2] != ':' || text[5] != ';' || text[8] != ':' || text[11] != ':') {
        return std::nullopt;
    }
    const auto hour = TwoDigits(text, 0);
    const auto minute = TwoDigits(text, 3);
    const auto year = TwoDigits(text, 6);
    const auto month = TwoDigits(text, 9);
    const auto day = TwoDigits(text, 12);
    if (!hour || !minute || !year || !month || !day || *hour > 23 || *minute > 59 || *month < 1 || *month > 12) {
        return std::nullopt;
    }
    // The century has to be known before the day is checked, because of leap years:
    // "18:30;24:02:29" gives 29 February 2024, while the same day with year 23 is refused. Year 29
    // means 2029 and 30 means 1930.
    const int fullYear = *year + (*year <= LatestTwoDigitYear ? 2000 : 1900);
    if (*day < 1 || *day > DaysIn(fullYear, *month)) return std::nullopt;
    return RemoteDateTime{fullYear, *month, *day, *hour, *minute};
}

RemoteValue ParseRemoteValue(const std::string& text) {
    if (text.empty()) return text;
    if (const auto time = ParseRemoteDateTime(text)) return *time;
    if (const auto flag = Strings::ParseBool(text)) return *flag;
    // Integers go before floats, or "7" would become a float; "1.5" is not a whole integer and
    // falls through to the next line.
    if (const auto number = Strings::ParseNumber<int>(text)) return *number;
    if (const auto number = Strings::ParseNumber<float>(text)) return *number;
    return text;
}

std::string TypeNameOf(const RemoteValue& value) {
    // Indexed by the variant's position, so it must keep the order of the types in RemoteValue.
    static constexpr const char* Names[] = {"String", "DateTime", "Boolean", "Int32", "Single"};
    return Names[value.index()];
}

std::string ToText(const RemoteValue& value) { return std::visit(Visitor{}, value); }

RemoteValues ParseRemoteConfigDocument(std::string_view document) {
    XmlReader reader(document, {});
    RemoteValues values;
    // The body runs before the first Read, so the node the reader starts on is looked at too.
    // `continue` jumps to the condition and so still advances the reader.
    do {
        if (!reader.IsStartElement("ConfigVar")) continue;
        const auto name = reader.GetAttribute("Name");
        const auto value = reader.GetAttribute("Value");
        if (!name || name->empty() || !value) continue;
        // emplace leaves an existing entry alone and reports false, which is how a repeated key is
        // found.
        if (!values.emplace(*name, ParseRemoteValue(*value)).second) throw DataError("the key {} is repeated", *name);
    } while (reader.Read());
    return values;
}

}  // namespace Pellimore::Configuration::Remote
