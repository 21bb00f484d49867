#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "services/localization/LocalizationService.h"

class Label;

namespace Pellimore::ParentCenter {

/// Shows one of several options, and opens a list of them when its button is clicked.
class SelectionField : public SceneComponent {
public:
    using ChangeValueEvent = SceneEvent<int>;

    static void Describe(TypeBuilder<SelectionField>& type);

    void SetOptions(std::vector<std::string> options, int selection);
    int Value() const { return _value; }
    /// Raises no event. The label is left alone when the value is unchanged.
    void SetValue(int value);

    ChangeValueEvent OnValueChanged;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnClicked();
    void HandleChoice(int index);
    void ShowValue();
    std::string GetLocalizedOption(const std::string& option) const;

    Ref<Label> _label;
    AssetRef<ObjectTemplate> _selectionWindowTemplate;
    std::string _localizationKeyPrefix;  ///< The category in which the options are terms, if they are.
    std::vector<std::string> _options;
    bool _isSelecting = false;
    int _value = 0;
    Ref<ILocalizationService> _localizationService;
};

}  // namespace Pellimore::ParentCenter

using Pellimore::ParentCenter::SelectionField;

namespace Pellimore::SettingsPanel {

/// Keeps the label beside it showing the current language.
class SelectedLanguageText : public SceneComponent {
public:
    static void Describe(TypeBuilder<SelectedLanguageText>& type);
    void UpdateText();

private:
    void OnStarted() override;

    std::string localizationKeyPrefix;
    Ref<ILocalizationService> localizationService;
};

}  // namespace Pellimore::SettingsPanel

using Pellimore::SettingsPanel::SelectedLanguageText;
