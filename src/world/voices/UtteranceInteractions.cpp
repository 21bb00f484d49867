/*
 * Turns a triggered interaction into a request to the voice controller. The subclasses decide
 * whether to speak and which line, and the shared Request sends it between the started and
 * finished events.
 */
#include "world/voices/UtteranceInteractions.h"

#include "core/utils/ListExtensions.h"

namespace Cindergrove::Scripts::Interactions {

void UtteranceInteraction::Describe(TypeBuilder<UtteranceInteraction>& type) {
    type.Base<InteractionBase>();
    type.Inject(&UtteranceInteraction::journeyCharacterUtteranceController);
}

void UtteranceInteraction::Request(UtteranceRequest line) {
    started.Trigger();
    Log::Info("requestedUtterance is: {}", EnumName(line));
    journeyCharacterUtteranceController->RequestUtterance(line);
    // Fires as soon as the request has been handed over; nothing here waits for the line to be
    // spoken.
    finished.Trigger();
}

void PlayUtteranceInteraction::Describe(TypeBuilder<PlayUtteranceInteraction>& type) {
    type.Base<UtteranceInteraction>();
    type.Field("requestedUtterance", &PlayUtteranceInteraction::requestedUtterance);
    type.Field("oneTimeOnly", &PlayUtteranceInteraction::oneTimeOnly);
    type.Property("used", &PlayUtteranceInteraction::used);
}

void PlayUtteranceInteraction::Trigger() {
    if (oneTimeOnly && used) return;
    used = true;
    Request(requestedUtterance);
}

void PlayUtteranceFromGroupInteraction::Describe(TypeBuilder<PlayUtteranceFromGroupInteraction>& type) {
    type.Base<UtteranceInteraction>();
    type.Field("utteranceList", &PlayUtteranceFromGroupInteraction::utteranceList);
    type.Property("lastPlayedUtterance", &PlayUtteranceFromGroupInteraction::lastPlayedUtterance);
}

void PlayUtteranceFromGroupInteraction::Trigger() {
    // With an empty list neither event fires.
    if (!utteranceList.empty()) Request(PickNextUtterance());
}

UtteranceRequest PlayUtteranceFromGroupInteraction::PickNextUtterance() {
    constexpr int MostDraws = 10;
    // A single line is returned at once, since the loop below would take it for a repeat and draw
    // it ten times.
    if (utteranceList.size() == 1) return utteranceList.front();
    UtteranceRequest line = UtteranceRequest::Empty;
    // Draws again while the line equals the last one. The limit ends the loop when the list holds
    // only copies of one line; the repeat is then accepted.
    for (int draws = 0; draws < MostDraws && (line == UtteranceRequest::Empty || line == lastPlayedUtterance);
         ++draws) {
        line = IEnumerableExtensions::RandomElement(utteranceList);
    }
    return lastPlayedUtterance = line;
}

}  // namespace Cindergrove::Scripts::Interactions
