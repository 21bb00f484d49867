/*
 * Loads the locales and strings once at initialisation, then answers texts by key in the current
 * language and offers three console commands to switch and inspect it. The order of loading
 * matters: ReadLocales always leaves at least one locale, the current one is taken from that list,
 * and GetText relies on both. A document that fails to load is logged and does not stop the
 * service.
 */
#include "services/localisation/LocalisationService.h"

#include <fmt/ranges.h>

#include "engine/assets/ContentFiles.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "services/console/ConsoleView.h"
#include "services/localisation/LocalisationSerializers.h"

namespace Pellimore::Localisation {
namespace {

// Nothing is returned for a document that is absent, and the callers then go on without logging an
// error.
std::optional<std::string> ReadResource(const std::string& path) {
    const std::string file = "resources/" + path + ".xml";
    if (!ContentFiles::Get().Contains(file)) return std::nullopt;
    return ContentFiles::Get().Read(file);
}

template <class... Args>
void LogTagged(LogKind kind, fmt::format_string<Args...> format, Args&&... args) {
    // The finished message enters the second format as an argument, so braces inside a key or a
    // name are not taken for placeholders.
    const std::string message = fmt::vformat(format, fmt::make_format_args(args...));
    Log::Write(kind, fmt::format("[{}] {}", LocalisationService::LocalisationLogChannel, message));
}

std::string TypeOfFailure(const std::exception& failure) { return ShortTypeName(typeid(failure)); }

}  // namespace

void LocalisationService::OnInitialize() {
    locales.clear();
    textStrings.clear();
    ReadLocales();
    ReadStrings();
    // The list is never empty here, so front() is valid. A locale chosen before this point is
    // kept.
    if (!currentLocale) currentLocale = locales.front();
    // GetLanguage dereferences currentLocale, so the commands are registered only once it is set.
    ConsoleView::RegisterCommand("set_lang", {this, &LocalisationService::SetLanguage});
    ConsoleView::RegisterCommand("get_lang", {this, &LocalisationService::GetLanguage});
    ConsoleView::RegisterCommand("get_string", {this, &LocalisationService::GetString});
}

void LocalisationService::ReadLocales() {
    try {
        if (const auto document = ReadResource(SupportedLocalesPath))
            locales = LocaleSerializer::Deserialize(*document);
    } catch (const std::exception& failure) {
        LogTagged(LogKind::Error,
                  "LocalisationManager::ReadLocales - An exception of type '{}' occurred loading 'Data/Locales'",
                  TypeOfFailure(failure));
        Log::Exception(failure);
        locales.clear();
    }
    // Covers a missing document, a broken one and one without items alike. GetText also calls
    // front() and needs this entry.
    if (locales.empty()) locales.push_back(LocaleDefinition::Default);
}

void LocalisationService::ReadStrings() {
    try {
        if (const auto document = ReadResource(StringItemsPath)) {
            textStrings = StringItemSerializer::Deserialize(*document);
        }
    } catch (const std::exception& failure) {
        LogTagged(LogKind::Error,
                  "LocalisationService::ReadStringsFrom - An exception of type '{}' occurred loading '{}'",
                  TypeOfFailure(failure), StringItemsPath);
        Log::Exception(failure);
        textStrings.clear();
    }
}

void LocalisationService::SetCurrentLocale(const LocaleDefinition& locale) {
    // All fields are compared, so a locale with the same identifier but another name still counts
    // as a change.
    if (currentLocale == locale) return;
    // Stored before the event, so that a listener which calls GetText already gets the new
    // language.
    currentLocale = locale;
    LocaleChanged.Invoke(locale);
    LogTagged(LogKind::Info, "LocalisationService::SetCurrentLocale - Setting Locale to '{}'.", locale.LanguageString);
}

std::string LocalisationService::GetText(const std::string& key) const {
    const auto item = textStrings.find(key);
    if (item == textStrings.end()) {
        LogTagged(LogKind::Warning,
                  "LocalisationService::GetValueFrom - The key '{}' does not exist in the localisation data set.", key);
        return key;
    }
    const std::map<std::string, std::string>& texts = item->second.Translations;
    const auto current = texts.find(currentLocale->UniqueIdentifier);
    // An empty text counts as missing. If the current "FR" holds "" and the first locale "EN"
    // holds "Yes", a warning is logged and "Yes" is returned.
    if (current != texts.end() && !current->second.empty()) return current->second;
    LogTagged(LogKind::Warning,
              "LocalisationService::GetValueFrom - Cannot find StringItem value for '{}' in locale '{}'", key,
              currentLocale->LanguageString);
    // When the current locale is itself the first, this lookup finds the same gap and the key is
    // returned.
    const auto first = texts.find(locales.front().UniqueIdentifier);
    return first != texts.end() && !first->second.empty() ? first->second : key;
}

void LocalisationService::SetLanguage(const Arguments& arguments) {
    if (arguments.empty()) return Log::Error("Please specify a language");
    // The match is exact and by identifier: "EN" finds the default locale, while "en" and "en-GB"
    // do not.
    const auto found = std::ranges::find(locales, arguments[0], &LocaleDefinition::UniqueIdentifier);
    if (found == locales.end()) return Log::Error("'{}' is not a recognised locale.", arguments[0]);
    SetCurrentLocale(*found);
}

void LocalisationService::GetLanguage(const Arguments& /*arguments*/) {
    Log::Info("Current Locale: {}", currentLocale->LanguageString);
}

// Without an argument this lists the keys. With one it prints each stored translation, empty ones
// included, and unlike GetText it falls back to no other language.
void LocalisationService::GetString(const Arguments& arguments) {
    if (arguments.empty()) {
        std::vector<std::string> keys;
        for (const auto& [key, item] : textStrings) keys.push_back(key);
        return Log::Info("Strings Dataset:\n {}", fmt::join(keys, "\n"));
    }
    const auto item = textStrings.find(arguments[0]);
    if (item == textStrings.end()) return Log::Error("'{}' is not a recognised localised string.", arguments[0]);
    std::vector<std::string> lines;
    for (const auto& [language, text] : item->second.Translations) {
        lines.push_back(fmt::format("Locale: {} Translation: {}", language, text));
    }
    Log::Info("{}", fmt::join(lines, "\n"));
}

}  // namespace Pellimore::Localisation
