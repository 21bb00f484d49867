#pragma once

#include "core/context/GameContext.h"
#include "engine/scene/SceneComponent.h"

/// Lights the scene for the time of day, which it may also decide.
class DayTimeShaderGlobalSetter : public SceneComponent {
public:
    static void Describe(TypeBuilder<DayTimeShaderGlobalSetter>& type);

    void UpdateShader();

private:
    void OnCreated() override;

    bool forceTimePeriod = false;
    TimePeriod timePeriod = TimePeriod::Morning;
};

/// Has to have run before a parent chooses a season, or a later one would undo the choice.
class SeasonLoader : public SceneComponent {
    void OnCreated() override;
};

/// Chooses, and saves, a season as a parent would.
class SeasonSetter : public SceneComponent {
public:
    static void Describe(TypeBuilder<SeasonSetter>& type);

private:
    void OnCreated() override;

    bool forceSeason = false;
    Season season = Season::None;
};
