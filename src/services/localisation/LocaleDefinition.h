#pragma once

#include <map>
#include <string>
#include <vector>

namespace Pellimore::Localisation {

/// The system languages, by the names and numbers that the locales document uses.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

/// Compares languages by number, for maps keyed by them.
struct SystemLanguageComparer {
    static const SystemLanguageComparer Instance;

    bool Equals(SystemLanguage a, SystemLanguage b) const { return a == b; }
    std::size_t GetHashCode(SystemLanguage language) const { return static_cast<std::size_t>(language); }
};

inline const SystemLanguageComparer SystemLanguageComparer::Instance{};

/// A language of the text table.
struct LocaleDefinition {
    static const LocaleDefinition Default;

    const std::string& ToString() const { return LanguageString; }
    bool operator==(const LocaleDefinition&) const = default;

    std::string UniqueIdentifier;  ///< Its key in the text table, such as "EN".
    SystemLanguage SystemLanguage = SystemLanguage::Unknown;
    std::string LanguageString;        ///< The name that people read.
    std::vector<std::string> Locales;  ///< The culture names it serves, such as "en-GB".
};

inline const LocaleDefinition LocaleDefinition::Default{
    "EN", SystemLanguage::English, "English", {"en-US", "en-GB", "en-IE"}};

/// A text in each language that has it.
struct StringItemDefinition {
    const std::string& ToString() const { return Key; }

    std::string Key;
    std::map<std::string, std::string> Translations;  ///< By the language's `UniqueIdentifier`.
};

}  // namespace Pellimore::Localisation
