#pragma once

#include <optional>

#include "core/Singleton.h"
#include "services/localisation/LocaleDefinition.h"

namespace Pellimore::Localisation {

/// Texts by key from the app's own documents, apart from the game's term tables.
class ILocalisationService {
public:
    virtual ~ILocalisationService() = default;

    virtual const LocaleDefinition& CurrentLocale() const = 0;
    /// Tells the listeners when it changes anything.
    virtual void SetCurrentLocale(const LocaleDefinition& locale) = 0;
    virtual void AddLocaleChangedListener(Action<const LocaleDefinition&> listener) = 0;
    virtual void RemoveLocaleChangedListener(const Action<const LocaleDefinition&>& listener) = 0;
    /// In the order of the locales document.
    virtual const std::vector<LocaleDefinition>& SupportedLocales() const = 0;
    /// In the current language, else the first; the key itself when neither has it.
    virtual std::string GetText(const std::string& key) const = 0;
};

/// Reads "Data/Localisation/Locales" and "Data/Localisation/Strings" among the app's resources when it is first
/// used. Broken or missing documents leave it with English alone and no texts. Nothing in the game uses it.
class LocalisationService : public Singleton<LocalisationService>, public ILocalisationService {
public:
    static constexpr const char* SupportedLocalesPath = "Data/Localisation/Locales";
    static constexpr const char* StringItemsPath = "Data/Localisation/Strings";
    static constexpr const char* LocalisationLogChannel = "Localisation";

    const LocaleDefinition& CurrentLocale() const override { return *currentLocale; }
    void SetCurrentLocale(const LocaleDefinition& locale) override;
    void AddLocaleChangedListener(Action<const LocaleDefinition&> listener) override {
        LocaleChanged.AddListener(std::move(listener));
    }
    void RemoveLocaleChangedListener(const Action<const LocaleDefinition&>& listener) override {
        LocaleChanged.RemoveListener(listener);
    }
    const std::vector<LocaleDefinition>& SupportedLocales() const override { return locales; }
    std::string GetText(const std::string& key) const override;

private:
    using Arguments = std::vector<std::string>;

    void OnInitialize() override;
    void ReadLocales();
    void ReadStrings();
    void SetLanguage(const Arguments& arguments);
    void GetLanguage(const Arguments& arguments);
    void GetString(const Arguments& arguments);

    std::vector<LocaleDefinition> locales;
    std::map<std::string, StringItemDefinition> textStrings;
    std::optional<LocaleDefinition> currentLocale;
    Event<const LocaleDefinition&> LocaleChanged;
};

}  // namespace Pellimore::Localisation
