/*
 * Binds a label's text to a localization key for as long as the component is active. The label is
 * found on creation, and activation then subscribes to language changes and fills the label. The
 * platform variants differ in where the key comes from: their OnCreated puts the Google key into
 * the inherited field, which UpdateText reads later.
 */
#include "services/localization/LocalizedText.h"

#include "engine/ui/graphics/Label.h"

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Inject(&LocalizedText::_localizationService);
    type.Field("_localizationKey", &LocalizedText::_localizationKey).With(LocalizationKey(true));
}

void LocalizedText::OnCreated() { _text = GetObject().GetComponent<Label>(); }

void LocalizedText::OnActivated() {
    _localizationService->OnLanguageChanged.AddListener({this, &LocalizedText::UpdateText});
    // No listener is registered while the component is inactive, so a language change in that time
    // is caught up here.
    UpdateText();
}

void LocalizedText::OnDeactivated() {
    // The service may be null here, whereas OnActivated relies on having it.
    if (_localizationService)
        _localizationService->OnLanguageChanged.RemoveListener({this, &LocalizedText::UpdateText});
}

void LocalizedText::UpdateText() { _text->SetText(_localizationService->GetLocalizedText(_localizationKey)); }

void LocalizedTextMultiPlatforms::Describe(TypeBuilder<LocalizedTextMultiPlatforms>& type) {
    using Self = LocalizedTextMultiPlatforms;
    type.Base<LocalizedText>();
    type.Field("_iosLocalizationKey", &Self::_iosLocalizationKey);
    type.Field("_googleLocalizationKey", &Self::_googleLocalizationKey);
    type.Field("_samsungLocalizationKey", &Self::_samsungLocalizationKey);
    type.Field("_amazonLocalizationKey", &Self::_amazonLocalizationKey);
}

void LocalizedTextMultiPlatforms::OnCreated() {
    // The base must run first or in any case before activation, as it finds the label that
    // UpdateText writes to.
    LocalizedText::OnCreated();
    _localizationKey = _googleLocalizationKey;
}

void LocalizedRichTextMultiPlatforms::Describe(TypeBuilder<LocalizedRichTextMultiPlatforms>& type) {
    using Self = LocalizedRichTextMultiPlatforms;
    // LocalizedRichText describes no fields of its own, so LocalizedText is named as the base
    // directly.
    type.Base<LocalizedText>();
    type.Field("_iosLocalizationKey", &Self::_iosLocalizationKey);
    type.Field("_googleLocalizationKey", &Self::_googleLocalizationKey);
    type.Field("_samsungLocalizationKey", &Self::_samsungLocalizationKey);
    type.Field("_amazonLocalizationKey", &Self::_amazonLocalizationKey);
    type.Field("_amazonKisPlusLocalizationKey", &Self::_amazonKisPlusLocalizationKey);
    type.Field("_appleArcadeLocalizationKey", &Self::_appleArcadeLocalizationKey);
    type.Operation("SetLocalizationKey", &Self::SetLocalizationKey);
}

void LocalizedRichTextMultiPlatforms::OnCreated() {
    LocalizedText::OnCreated();
    SetLocalizationKey(_googleLocalizationKey);
}

void LocalizedRichTextMultiPlatforms::SetLocalizationKey(const std::string& key) {
    // The label itself is not touched; the new key shows after the next activation or language
    // change.
    if (!key.empty()) _localizationKey = key;
}
