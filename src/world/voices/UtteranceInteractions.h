/*
 * Declares interactions that ask the voice controller for a line, either a fixed one or one drawn
 * from a list. Their common base sends the request and raises the events, so a subclass only has
 * to choose the line.
 */
#pragma once

#include "input/interactions/InteractionBase.h"
#include "trains/voice/JourneyCharacterUtteranceController.h"

namespace Cindergrove::Scripts::Interactions {

/// Base of the interactions that have the engine speak.
class UtteranceInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<UtteranceInteraction>& type);

protected:
    // Subclasses call this from Trigger, once they have settled on a line.
    void Request(UtteranceRequest line);

private:
    Ref<JourneyCharacterUtteranceController> journeyCharacterUtteranceController;
};

class PlayUtteranceInteraction : public UtteranceInteraction {
public:
    static void Describe(TypeBuilder<PlayUtteranceInteraction>& type);

    void Trigger() override;

private:
    UtteranceRequest requestedUtterance = UtteranceRequest::Empty;
    bool oneTimeOnly = false;
    // Set by the first trigger that speaks, but it blocks later ones only when oneTimeOnly is on.
    bool used = false;
};

/// Picks one of several lines, and tries not to repeat itself.
class PlayUtteranceFromGroupInteraction : public UtteranceInteraction, public IVoiceInteraction {
public:
    static void Describe(TypeBuilder<PlayUtteranceFromGroupInteraction>& type);

    void Trigger() override;

private:
    UtteranceRequest PickNextUtterance();

    std::vector<UtteranceRequest> utteranceList;
    // Compared with each new draw. Empty means that no line has been drawn yet.
    UtteranceRequest lastPlayedUtterance = UtteranceRequest::Empty;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::PlayUtteranceFromGroupInteraction;
using Cindergrove::Scripts::Interactions::PlayUtteranceInteraction;
