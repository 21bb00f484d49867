/*
 * Shows whether a journey can be started and, on selection, either launches it or opens the locked
 * panel. OnStarted sets the locked look once, while OnSelected checks the requirements afresh, so
 * the outcome does not rest on what the tile shows. An available journey goes through the
 * inherited Prepare and Launch.
 */
#include "frontend/launch/JourneySelectionButton.h"

#include "engine/audio/Audio.h"
#include "engine/ui/graphics/Image.h"

void JourneySelectionButton::Describe(TypeBuilder<JourneySelectionButton>& type) {
    using Self = JourneySelectionButton;
    type.Base<JourneyLauncher>();
    type.Field("journeyData", &Self::journeyData);
    type.Field("journeySelectedSoundEventName", &Self::journeySelectedSoundEventName);
    type.Field("lockedFeedback", &Self::lockedFeedback);
    type.Field("image", &Self::image);
    type.Field("availableColor", &Self::availableColor);
    type.Field("lockedColor", &Self::lockedColor);
    type.Field("lockedPanelRequest", &Self::lockedPanelRequest);
    type.Inject(&Self::journeyMakerPersistanceService);
    // The lambda is needed because a pointer to OnSelected would not carry its default argument.
    type.Operation("OnSelected", +[](Self& self) { self.OnSelected(); });
}

void JourneySelectionButton::OnStarted() {
    const bool isAvailable = journeyData->RequirementsMet();
    if (lockedFeedback) lockedFeedback->SetActive(!isAvailable);
    if (image) image->SetColor(isAvailable ? availableColor : lockedColor);
}

void JourneySelectionButton::OnSelected(Action<> onAbandoned) {
    if (!journeyData->RequirementsMet()) {
        onOpeningPanel.Invoke();
        return uiController->OpenPanel(lockedPanelRequest->Request());
    }
    Audio::Get().Play(journeySelectedSoundEventName);
    if (!journeyData->Assets().empty()) {
        JourneyLaunch launch = Prepare(journeyData, std::move(onAbandoned));
        launch.journeyMakerPersistanceService = journeyMakerPersistanceService;
        return Launch(launch);
    }
    // With no assets there is nothing to launch: the selection is still reported, but onAbandoned
    // is dropped.
    Prepare(journeyData, {}).ReportSelection();
    Log::Warning("Selected Journey with no Data.");
}
