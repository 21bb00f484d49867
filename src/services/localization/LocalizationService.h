/*
 * Puts text lookup and language choice behind an interface, so that components depend neither on
 * the term table nor on how the language is stored. A change of language goes through
 * ChangeLanguage, and the table-backed service then raises OnLanguageChanged for listeners to
 * fetch their texts again. The installer binds the interface to that service.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Installer.h"

namespace Pellimore::Services::LocalizationService {

namespace LocalizationKeys {
inline constexpr const char* YES = "ParentCenter/yes";
inline constexpr const char* NO = "ParentCenter/no";
}  // namespace LocalizationKeys

/// Marks a text field that holds a term.
struct LocalizationKey : Attribute {
    explicit LocalizationKey(bool displayPreviewText) : DisplayPreviewText(displayPreviewText) {}

    bool DisplayPreviewText;
};

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    // The order matters: the language indices of this interface are positions in this list.
    virtual std::vector<std::string> GetAllSupportedLanguages() const = 0;
    virtual std::string GetCurrentLanguage() const = 0;
    /// -1 when the current language is not among the supported ones.
    int GetCurrentLanguageIndex() const;
    virtual std::string GetLocalizedText(const std::string& key) const = 0;
    virtual void ChangeLanguage(const std::string& language) = 0;
    virtual void ChangeLanguage(int languageIndex) = 0;

    // Whoever adds a listener has to remove it before the listener's object goes away.
    Event<> OnLanguageChanged;
};

class TermTableLocalizationService : public Object, public ILocalizationService {
public:
    TermTableLocalizationService();

    std::vector<std::string> GetAllSupportedLanguages() const override;
    std::string GetCurrentLanguage() const override;
    std::string GetLocalizedText(const std::string& key) const override;
    void ChangeLanguage(const std::string& language) override;
    // Goes through the overload by name, so the event is raised once. `at` throws
    // std::out_of_range for an index outside the list, including the -1 of
    // GetCurrentLanguageIndex, which turns into a huge unsigned number.
    void ChangeLanguage(int languageIndex) override { ChangeLanguage(GetAllSupportedLanguages().at(languageIndex)); }
};

/// Gives every key back as it is.
class DummyLocalizationService : public Object, public ILocalizationService {
public:
    // Listing the current language itself keeps GetCurrentLanguageIndex at 0 rather than -1.
    std::vector<std::string> GetAllSupportedLanguages() const override { return {GetCurrentLanguage()}; }
    std::string GetCurrentLanguage() const override { return "None"; }
    std::string GetLocalizedText(const std::string& key) const override { return key; }
    void ChangeLanguage(const std::string&) override {}
    void ChangeLanguage(int) override {}
};

class LocalizationServiceInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.BindLazily<ILocalizationService, TermTableLocalizationService>();
    }
};

}  // namespace Pellimore::Services::LocalizationService

namespace LocalizationKeys = Pellimore::Services::LocalizationService::LocalizationKeys;
using Pellimore::Services::LocalizationService::ILocalizationService;
using Pellimore::Services::LocalizationService::LocalizationServiceInstaller;
