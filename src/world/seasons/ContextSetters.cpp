/*
 * Applies the time of day and the season to a scene as its components are created, through the
 * shared GameContext. A setter changes the context only when its force flag is on; the shader
 * setter also keeps a global shader value in step with later changes.
 */
#include "world/seasons/ContextSetters.h"

#include "engine/render/Graphics.h"

void DayTimeShaderGlobalSetter::Describe(TypeBuilder<DayTimeShaderGlobalSetter>& type) {
    type.Field("forceTimePeriod", &DayTimeShaderGlobalSetter::forceTimePeriod);
    type.Field("timePeriod", &DayTimeShaderGlobalSetter::timePeriod);
}

void DayTimeShaderGlobalSetter::OnCreated() {
    if (forceTimePeriod) GameContext::DayTime.SetTimePeriod(timePeriod);
    // Called directly because listening starts only on the next line, and because an unforced
    // period has to reach the shader too.
    UpdateShader();
    GameContext::DayTime.TimePeriodChanged().AddListener(Action<>(this, &DayTimeShaderGlobalSetter::UpdateShader));
}

void DayTimeShaderGlobalSetter::UpdateShader() {
    Graphics::Get().SetGlobalFloat("_nightFloat", GameContext::DayTime.Period() == TimePeriod::Evening ? 1 : 0);
}

void SeasonLoader::OnCreated() {
    if (!GameContext::Season.SeasonLoaded) GameContext::Season.LoadSeason();
}

void SeasonSetter::Describe(TypeBuilder<SeasonSetter>& type) {
    type.Field("forceSeason", &SeasonSetter::forceSeason);
    type.Field("season", &SeasonSetter::season);
}

void SeasonSetter::OnCreated() {
    if (forceSeason) GameContext::Season.SetSeason(season);
}
