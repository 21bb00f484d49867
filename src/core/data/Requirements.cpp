/*
 * Registers the fields of the requirement kinds and tests them against the current game state.
 * Nothing is cached, so an answer can change between two calls.
 */
#include "core/data/Requirements.h"

#include "core/context/GameContext.h"
#include "engine/scene/Scene.h"

namespace Cindergrove::Requirements {

void DebugRequirement::Describe(TypeBuilder<DebugRequirement>& type) {
    type.Field("requirementsMet", &DebugRequirement::requirementsMet);
}

void DayTimeRequirement::Describe(TypeBuilder<DayTimeRequirement>& type) {
    type.Field("requiredTimePeriod", &DayTimeRequirement::requiredTimePeriod);
}

bool DayTimeRequirement::RequirementsMet() const { return GameContext::DayTime.Period() == requiredTimePeriod; }

void SceneRequirement::Describe(TypeBuilder<SceneRequirement>& type) {
    type.Field("sceneName", &SceneRequirement::sceneName);
}

// Compares the whole name, so a partial match does not count.
bool SceneRequirement::RequirementsMet() const { return Scene::Name() == sceneName; }

void SeasonRequirement::Describe(TypeBuilder<SeasonRequirement>& type) {
    type.Field("requiredSeason", &SeasonRequirement::requiredSeason);
}

// A required Season::None is compared like any other value and is not a wildcard.
bool SeasonRequirement::RequirementsMet() const { return GameContext::Season.CurrentSeason() == requiredSeason; }

}  // namespace Cindergrove::Requirements
