/*
 * Listens to a list of other interactions and has the engine speak when enough of them have
 * started or enough time has passed. A positive click count takes precedence, and the cooldown is
 * then ignored. Calling Trigger directly passes over both limits.
 */
#include "world/interactions/IncidentalsUtteranceManager.h"

#include "core/utils/ListExtensions.h"
#include "core/utils/Utils.h"

void MultipleClickableIncidentalsUtteranceManager::Describe(
    TypeBuilder<MultipleClickableIncidentalsUtteranceManager>& type) {
    using Manager = MultipleClickableIncidentalsUtteranceManager;
    type.Base<InteractionBase>();
    type.Inject(&Manager::journeyCharacterUtteranceController);
    type.Field("incidentalsList", &Manager::incidentalsList);
    type.Field("utteranceList", &Manager::utteranceList);
    type.Field("numberOfClicks", &Manager::numberOfClicks);
    type.Field("cooldownSeconds", &Manager::cooldownSeconds);
    type.Property("lastPlayedUtterance", &Manager::lastPlayedUtterance);
    type.Property("currentClick", &Manager::currentClick);
    type.Property("onTimedCooldown", &Manager::onTimedCooldown);
}

void MultipleClickableIncidentalsUtteranceManager::OnStarted() {
    for (const Ref<InteractionBase>& incidental : incidentalsList)
        incidental->Started().AddListener(
            {this, &MultipleClickableIncidentalsUtteranceManager::HandleIncidentalStarted});
    // One short of the goal, so that the very first incidental speaks. With 3 clicks the count
    // starts at 2: the first incidental makes it 3 and speaks, the count goes back to 0, and the
    // next to speak are the fourth and the seventh.
    currentClick = numberOfClicks - 1;
}

void MultipleClickableIncidentalsUtteranceManager::HandleIncidentalStarted() {
    if (numberOfClicks > 0) {
        if (++currentClick < numberOfClicks) return;
        Trigger();
        currentClick = 0;
    } else if (cooldownSeconds <= 0) {
        Trigger();
    } else if (!onTimedCooldown) {
        Trigger();
        // Incidentals during the cooldown are dropped, not saved up for later.
        onTimedCooldown = true;
        StartRoutine(Quobbin::Utils::DoAfter(cooldownSeconds, [this] { onTimedCooldown = false; }));
    }
}

void MultipleClickableIncidentalsUtteranceManager::Trigger() {
    // With nothing to say, neither event fires.
    if (utteranceList.empty()) return;
    started.Trigger();
    journeyCharacterUtteranceController->RequestUtterance(PickUtterance());
    finished.Trigger();
}

UtteranceRequest MultipleClickableIncidentalsUtteranceManager::PickUtterance() {
    constexpr int MostDraws = 10;
    if (utteranceList.size() == 1) return utteranceList.front();
    UtteranceRequest line = IEnumerableExtensions::RandomElement(utteranceList);
    // Draws again on a blank line or a repeat, but ten times at most, so a list of nothing but
    // blanks or equal lines cannot hang the game. The tenth draw is kept whatever it is.
    for (int draws = 1; draws < MostDraws && (line == UtteranceRequest::Empty || line == lastPlayedUtterance); ++draws)
        line = IEnumerableExtensions::RandomElement(utteranceList);
    return lastPlayedUtterance = line;
}
