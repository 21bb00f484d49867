/*
 * Passes requests on to one of two subjects, and which one decides whether a line already being
 * spoken is left alone or cut off. The voice switch is read at the moment of the call, and a
 * refused request is not kept for later.
 */
#include "trains/voice/JourneyCharacterUtteranceController.h"

#include "core/context/GameContext.h"

void JourneyCharacterUtteranceController::Describe(TypeBuilder<JourneyCharacterUtteranceController>& type) {
    type.Operation("RequestUtterance", &JourneyCharacterUtteranceController::RequestUtterance);
    type.Operation("RequestUtteranceGuaranteed", &JourneyCharacterUtteranceController::RequestUtteranceGuaranteed);
}

void JourneyCharacterUtteranceController::RequestUtterance(UtteranceRequest requestedUtterance) {
    if (GameContext::PlayUtterances()) utteranceRequest.OnNext(requestedUtterance);
}

void JourneyCharacterUtteranceController::RequestUtteranceGuaranteed(UtteranceRequest requestedUtterance) {
    if (GameContext::PlayUtterances()) utteranceRequestInterrupting.OnNext(requestedUtterance);
}
