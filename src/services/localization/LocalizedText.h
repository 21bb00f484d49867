#pragma once

#include "services/localization/LocalizationService.h"

class Label;

namespace Pellimore::Services::LocalizationService {

/// Keeps the label beside it in the current language.
class LocalizedText : public SceneComponent {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

protected:
    void OnCreated() override;

    std::string _localizationKey;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void UpdateText();

    Ref<ILocalizationService> _localizationService;
    Ref<Label> _text;
};

/// The same for a rich label.
class LocalizedRichText : public LocalizedText {};

/// Has a term for each store, of which this build reads one.
class LocalizedTextMultiPlatforms : public LocalizedText {
public:
    static void Describe(TypeBuilder<LocalizedTextMultiPlatforms>& type);

private:
    void OnCreated() override;

    std::string _iosLocalizationKey;
    std::string _googleLocalizationKey;
    std::string _samsungLocalizationKey;
    std::string _amazonLocalizationKey;
};

/// The same, but it keeps its plain term where the store's is empty.
class LocalizedRichTextMultiPlatforms : public LocalizedRichText {
public:
    static void Describe(TypeBuilder<LocalizedRichTextMultiPlatforms>& type);

    /// Counts from the next refresh. An empty key is ignored.
    void SetLocalizationKey(const std::string& key);

private:
    void OnCreated() override;

    std::string _iosLocalizationKey;
    std::string _googleLocalizationKey;
    std::string _samsungLocalizationKey;
    std::string _amazonLocalizationKey;
    std::string _amazonKisPlusLocalizationKey;
    std::string _appleArcadeLocalizationKey;
};

}  // namespace Pellimore::Services::LocalizationService

using Pellimore::Services::LocalizationService::LocalizedRichText;
using Pellimore::Services::LocalizationService::LocalizedRichTextMultiPlatforms;
using Pellimore::Services::LocalizationService::LocalizedText;
using Pellimore::Services::LocalizationService::LocalizedTextMultiPlatforms;
