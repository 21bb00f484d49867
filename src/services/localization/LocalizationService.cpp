/*
 * Answers the localization interface from the static TermTable, so the service keeps no copy of
 * the languages or of the current one.
 */
#include "services/localization/LocalizationService.h"

#include <algorithm>

#include "engine/content/TermTable.h"

namespace Pellimore::Services::LocalizationService {

int ILocalizationService::GetCurrentLanguageIndex() const {
    const std::vector<std::string> languages = GetAllSupportedLanguages();
    const auto found = std::ranges::find(languages, GetCurrentLanguage());
    // The distance from the start is the index: with languages A, B, C and B current it is 1.
    return found == languages.end() ? -1 : int(found - languages.begin());
}

TermTableLocalizationService::TermTableLocalizationService() { TermTable::InitializeIfNeeded(); }

std::vector<std::string> TermTableLocalizationService::GetAllSupportedLanguages() const {
    return TermTable::EnabledLanguages();
}

std::string TermTableLocalizationService::GetCurrentLanguage() const { return TermTable::CurrentLanguage().name; }

std::string TermTableLocalizationService::GetLocalizedText(const std::string& key) const {
    return TermTable::Translate(key);
}

void TermTableLocalizationService::ChangeLanguage(const std::string& language) {
    TermTable::SetLanguage(language);
    // Listeners fetch their texts again from here, so the table must have switched before they
    // run.
    OnLanguageChanged.Invoke();
}

}  // namespace Pellimore::Services::LocalizationService
