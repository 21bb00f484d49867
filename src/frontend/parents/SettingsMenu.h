#pragma once

#include "frontend/parents/SelectionField.h"
#include "services/analytics/AnalyticsService.h"
#include "services/audio/IAudioService.h"

class Toggle;

namespace Pellimore::ParentCenter {

/// The parents' settings. Each takes effect at once.
class SettingsMenu : public SceneComponent {
public:
    static void Describe(TypeBuilder<SettingsMenu>& type);

private:
    void OnStarted() override;
    /// Shows `isOn`. A change is applied, and reported as `event`.
    void Connect(Toggle& toggle, bool isOn, const char* event, std::function<void(bool)> apply);

    Ref<SelectionField> languageSelectionField;
    Ref<Toggle> musicToggle;
    Ref<Toggle> utterancesToggle;
    Ref<Toggle> crossPromotionToggle;
    Ref<Toggle> seasonalToggle;
    Ref<ILocalizationService> localizationService;
    Ref<AnalyticsService> analyticsService;
    Ref<IAudioService> audioService;
};

}  // namespace Pellimore::ParentCenter

using Pellimore::ParentCenter::SettingsMenu;

namespace Cindergrove::Scripts::Utility {

/// Its object goes once a parent has switched cross-promotion off.
class CrossPromotionToggleHider : public SceneComponent {
    void OnCreated() override;
};

}  // namespace Cindergrove::Scripts::Utility

using Cindergrove::Scripts::Utility::CrossPromotionToggleHider;
