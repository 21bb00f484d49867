/*
 * Shows the selected option on a label and lets the user pick another from a window. A click opens
 * the window with the options' displayed texts; the window hands back an index, and only a changed
 * one is stored, shown and announced. Values set from code update the label but raise no event. A
 * second component keeps a label on the current language, and both get their text from
 * `Displayed`.
 */
#include "frontend/parents/SelectionField.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "frontend/parents/SelectionWindow.h"

namespace {

// With category `Languages`, the text `French` is looked up as `Languages/French`. Without a
// category or a service it is shown as it stands.
std::string Displayed(Ref<ILocalizationService> terms, const std::string& category, const std::string& text) {
    return terms && !category.empty() ? terms->GetLocalizedText(category + "/" + text) : text;
}

}  // namespace

namespace Pellimore::ParentCenter {

void SelectionField::Describe(TypeBuilder<SelectionField>& type) {
    type.InjectOptional(&SelectionField::_localizationService);
    type.Field("_label", &SelectionField::_label);
    type.Field("_selectionWindowTemplate", &SelectionField::_selectionWindowTemplate);
    type.Field("_localizationKeyPrefix", &SelectionField::_localizationKeyPrefix);
    type.Field("_options", &SelectionField::_options);
    type.Field("_value", &SelectionField::_value);
    type.Field("OnValueChanged", &SelectionField::OnValueChanged);
}

void SelectionField::OnCreated() {
    GetObject().GetComponentInChildren<Button>()->onClick.AddListener({this, &SelectionField::OnClicked});
}

void SelectionField::OnActivated() {
    if (!_options.empty()) ShowValue();
}

/// Shows the selection even when it has not changed, since the options may have.
void SelectionField::SetOptions(std::vector<std::string> options, int selection) {
    _options = std::move(options);
    _value = selection;
    ShowValue();
}

void SelectionField::SetValue(int value) {
    if (value == _value) return;
    _value = value;
    ShowValue();
}

void SelectionField::ShowValue() {
    // An index outside the options, such as -1, blanks the label.
    _label->SetText(_value >= 0 && _value < std::ssize(_options) ? GetLocalizedOption(_options[_value]) : "");
}

std::string SelectionField::GetLocalizedOption(const std::string& option) const {
    return Displayed(_localizationService, _localizationKeyPrefix, option);
}

void SelectionField::OnClicked() {
    // Stays set until `HandleChoice` clears it, so further clicks open no second window.
    if (std::exchange(_isSelecting, true)) return;
    std::vector<std::string> texts;
    for (const std::string& option : _options) texts.push_back(GetLocalizedOption(option));
    Transform& canvas = GetObject().GetComponentInParent<Canvas>()->GetTransform();
    Instantiate<SelectionWindowController>(_selectionWindowTemplate, Ref(&canvas))
        ->Setup(texts, _value, {this, &SelectionField::HandleChoice});
}

void SelectionField::HandleChoice(int index) {
    _isSelecting = false;
    if (index == _value) return;
    // Comes before the event, so that listeners reading `Value` get the new index.
    SetValue(index);
    OnValueChanged.Invoke(index);
}

}  // namespace Pellimore::ParentCenter

namespace Pellimore::SettingsPanel {

void SelectedLanguageText::Describe(TypeBuilder<SelectedLanguageText>& type) {
    type.Inject(&SelectedLanguageText::localizationService);
    type.Field("localizationKeyPrefix", &SelectedLanguageText::localizationKeyPrefix);
}

void SelectedLanguageText::OnStarted() {
    // The event reports later changes only, so the language already set is shown first.
    UpdateText();
    localizationService->OnLanguageChanged.AddListener({this, &SelectedLanguageText::UpdateText});
}

void SelectedLanguageText::UpdateText() {
    if (const auto label = GetObject().GetComponent<Label>())
        label->SetText(
            Displayed(localizationService, localizationKeyPrefix, localizationService->GetCurrentLanguage()));
}

}  // namespace Pellimore::SettingsPanel
