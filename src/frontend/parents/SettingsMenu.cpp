/*
 * Fills the settings controls with the current values and passes each change straight to the
 * service or game setting behind it. `OnStarted` handles the language field itself and gives the
 * four toggles to `Connect`, which also reports their changes to analytics. The values are read
 * once, at the start, so a setting changed elsewhere does not show in a menu that has already
 * started.
 */
#include "frontend/parents/SettingsMenu.h"

#include "core/context/GameContext.h"
#include "frontend/parents/SlideToggle.h"

namespace Pellimore::ParentCenter {

void SettingsMenu::Describe(TypeBuilder<SettingsMenu>& type) {
    type.Inject(&SettingsMenu::localizationService);
    type.Inject(&SettingsMenu::analyticsService);
    type.Inject(&SettingsMenu::audioService);
    type.Field("languageSelectionField", &SettingsMenu::languageSelectionField);
    type.Field("musicToggle", &SettingsMenu::musicToggle);
    type.Field("utterancesToggle", &SettingsMenu::utterancesToggle);
    type.Field("crossPromotionToggle", &SettingsMenu::crossPromotionToggle);
    type.Field("seasonalToggle", &SettingsMenu::seasonalToggle);
}

void SettingsMenu::OnStarted() {
    // The order of this list matters: the field reports positions in it, which `ChangeLanguage`
    // receives unchanged.
    languageSelectionField->SetOptions(localizationService->GetAllSupportedLanguages(),
                                       localizationService->GetCurrentLanguageIndex());
    languageSelectionField->OnValueChanged.AddListener(
        {this, [this](int index) { localizationService->ChangeLanguage(index); }});

    Connect(*musicToggle, audioService->IsMusicOn(), "change_music",
            [this](bool isOn) { audioService->SetMusic(isOn); });
    Connect(*utterancesToggle, GameContext::PlayUtterances(), "change_utterance", GameContext::SetPlayUtterances);
    Connect(*crossPromotionToggle, GameContext::CrossPromotion(), "change_cross_promotion",
            GameContext::SetCrossPromotion);
    // Seasons other than Christmas show as off, and switching off sets none.
    Connect(*seasonalToggle, GameContext::Season.CurrentSeason() == Season::Christmas, "change_seasonal",
            [](bool isOn) { GameContext::Season.SetSeason(isOn ? Season::Christmas : Season::None); });
}

void SettingsMenu::Connect(Toggle& toggle, bool isOn, const char* event, std::function<void(bool)> apply) {
    const auto change = [=, this](bool isNowOn) {
        apply(isNowOn);
        analyticsService->Send(event, "status", isNowOn ? "on" : "off");
    };
    toggle.onValueChanged.AddListener({this, change});
    // Without notification, or opening the menu would apply and report a change that nobody made.
    toggle.SetOnWithoutNotify(isOn);
    if (auto* slide = dynamic_cast<SlideToggle*>(&toggle)) slide->AnimateCheckmark(true);  // It has started already.
}

}  // namespace Pellimore::ParentCenter

namespace Cindergrove::Scripts::Utility {

// Read once, at creation; a later change of the setting leaves this object as it is.
void CrossPromotionToggleHider::OnCreated() { GetObject().SetActive(GameContext::CrossPromotion()); }

}  // namespace Cindergrove::Scripts::Utility
