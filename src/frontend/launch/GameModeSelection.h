#pragma once

#include "core/context/GameContext.h"
#include "engine/scene/SceneComponent.h"

/// The menu's switch between journeys and the creator: it decides where choosing an engine leads.
class GameModeSelection : public SceneComponent {
public:
    static void Describe(TypeBuilder<GameModeSelection>& type) {
        type.Operation("JourneyModeSelected", &GameModeSelection::JourneyModeSelected);
    }

    /// True: a choice starts a journey; false: the creator.
    void JourneyModeSelected(bool value) { GameContext::JourneyGameplaySelected = value; }

private:
    /// The switch opens on journeys, as its buttons show, whatever was chosen on an earlier visit.
    void OnStarted() override { JourneyModeSelected(true); }
};
