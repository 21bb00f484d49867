#pragma once

#include "input/interactions/InteractionBase.h"
#include "trains/voice/JourneyCharacterUtteranceController.h"

/// Has the engine remark on the little things that the child sets off: on the first, and then on every so many, or
/// at most once in a while.
class MultipleClickableIncidentalsUtteranceManager : public InteractionBase {
public:
    static void Describe(TypeBuilder<MultipleClickableIncidentalsUtteranceManager>& type);

    void Trigger() override;

private:
    void OnStarted() override;
    void HandleIncidentalStarted();
    UtteranceRequest PickUtterance();

    Ref<JourneyCharacterUtteranceController> journeyCharacterUtteranceController;
    std::vector<Ref<InteractionBase>> incidentalsList;
    std::vector<UtteranceRequest> utteranceList;
    int numberOfClicks = 0;     ///< 0 or less: speak after a cooldown instead.
    float cooldownSeconds = 0;  ///< Game time; 0 or less: speak every time.
    UtteranceRequest lastPlayedUtterance = UtteranceRequest::Empty;
    int currentClick = 0;
    bool onTimedCooldown = false;
};
