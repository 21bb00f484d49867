/*
 * Looks up texts by term in the current language, from a table that is loaded on first use. The
 * static methods reach the one instance through `Loaded`. The texts of a term run parallel to
 * `languages`, so the single index `current` selects both the language and its translation.
 */
#include "engine/content/TermTable.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ContentFiles.h"
#include "engine/base/Guarded.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr const char* TablePath = "terms/table.json";
constexpr const char* LanguageKey = "Language";

Language ReadLanguage(const Value& from) {
    return {from["name"].AsText(), from["code"].AsText(), from["enabled"].AsBool(), from["rightToLeft"].AsBool()};
}

}  // namespace

std::vector<std::string> TermTable::EnabledLanguages() {
    std::vector<std::string> names;
    for (const Language& language : Loaded().languages) {
        if (language.isEnabled) names.push_back(language.name);
    }
    return names;
}

void TermTable::SetLanguage(const std::string& name) {
    TermTable& table = Loaded();
    const auto found = std::ranges::find(table.languages, name, &Language::name);
    // The search covers disabled languages too, so one of those can be chosen by name.
    if (found == table.languages.end()) return Log::Warning("There is no language '{}'", name);
    table.current = found - table.languages.begin();
    Preferences::SetString(LanguageKey, name);
}

std::string TermTable::Translate(const std::string& term) {
    const TermTable& table = Loaded();
    const auto found = table.texts.find(term);
    if (found != table.texts.end()) return found->second.at(table.current);
    if (!term.empty()) Log::Warning("There is no term '{}'", term);
    return term;
}

TermTable& TermTable::Loaded() {
    TermTable& table = Get();
    // The flag is set before loading, so a failed load is not tried again on each call; the
    // built-in English entry then stays in place.
    if (!std::exchange(table.isLoaded, true)) Guarded(nullptr, [&] { table.Load(); });
    return table;
}

void TermTable::Load() {
    const Value table = ContentFiles::Get().ReadJson(TablePath);
    std::vector<Language> listed;
    for (const Value& language : table["languages"].AsList()) listed.push_back(ReadLanguage(language));
    if (listed.empty()) throw DataError("{} has no languages", TablePath);
    // Replaced only once the whole list has been read and found not empty, so a bad table cannot
    // leave `current` without a language. `StartingLanguage` searches this list and must come
    // after.
    languages = std::move(listed);
    current = StartingLanguage();
    for (const auto& [term, translations] : table["terms"].AsMap()) {
        for (const Value& text : translations.AsList()) texts[term].push_back(text.AsText());
    }
}

size_t TermTable::StartingLanguage() const {
    const std::string remembered = Preferences::GetString(LanguageKey);
    const auto claim = [&](const Language& language) {
        // Tuples compare from left to right and true beats false. With French remembered but
        // disabled, and German enabled on a German device, German's (1, 0, 1) beats French's (0,
        // 1, 0). Among equals the first listed wins.
        return std::tuple(language.isEnabled, language.name == remembered, language.code == Device::Facts().language);
    };
    return std::ranges::max_element(languages, {}, claim) - languages.begin();
}
