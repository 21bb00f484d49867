/*
 * Reports screen views and the start and end of journeys from components placed in scenes. The
 * journey components share the flag `GameContext::IsJourneyScreenViewEventSent`: the first report
 * sets it, later ones are dropped, and the reset component clears it for the next journey. Leaving
 * a journey and plain screen views do not depend on the flag.
 */
#include "services/analytics/AnalyticsTriggers.h"

#include "core/context/GameContext.h"
#include "engine/base/EnumName.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"

void JourneyAnalyticEventsTrigger::Describe(TypeBuilder<JourneyAnalyticEventsTrigger>& type) {
    type.Inject(&JourneyAnalyticEventsTrigger::analyticsService);
    type.Field("journeyName", &JourneyAnalyticEventsTrigger::journeyName);
}

void JourneyAnalyticEventsTrigger::OnStarted() {
    // The start goes out only together with the screen view, so a trigger in a later scene of the
    // same journey repeats neither.
    if (TrySendScreenViewEvent()) analyticsService->Send("journey_start", "journey_name", journeyName);
}

bool JourneyAnalyticEventsTrigger::TrySendScreenViewEvent() {
    // `exchange` sets the flag and returns its earlier value, so a second call ends here without
    // logging.
    if (std::exchange(GameContext::IsJourneyScreenViewEventSent, true)) return false;
    analyticsService->LogScreenView(journeyName, "Journey");
    return true;
}

void JourneyScreenViewAnalyticsReset::OnStarted() { GameContext::IsJourneyScreenViewEventSent = false; }

void JourneyLeaveAnalyticEvent::Describe(TypeBuilder<JourneyLeaveAnalyticEvent>& type) {
    type.Inject(&JourneyLeaveAnalyticEvent::analyticsService);
    type.Operation("Execute", &JourneyLeaveAnalyticEvent::Execute);
}

void JourneyLeaveAnalyticEvent::OnCreated() {
    // Without a button beside it the component still works, as `Execute` can also be called by
    // name.
    if (const auto button = GetObject().GetComponent<Button>())
        button->onClick.AddListener({this, &JourneyLeaveAnalyticEvent::Execute});
}

void JourneyLeaveAnalyticEvent::Execute() {
    std::string name = Scene::Name();
    // One prefix at most is removed: "Journey-Farm" and "Destination-Farm" are both reported as
    // "Farm", and a name with neither prefix is sent whole.
    if (name.starts_with(JourneySceneNameStartsWith)) {
        name.erase(0, JourneySceneNameStartsWith.size());
    } else if (name.starts_with(DestinationSceneNameStartsWith)) {
        name.erase(0, DestinationSceneNameStartsWith.size());
    }
    analyticsService->Send("journey_leave", "journey_name", name);
}

void ScreenViewAnalyticsTrigger::Describe(TypeBuilder<ScreenViewAnalyticsTrigger>& type) {
    type.Inject(&ScreenViewAnalyticsTrigger::analyticsService);
    type.Field("screenName", &ScreenViewAnalyticsTrigger::screenName);
    type.Field("screenClass", &ScreenViewAnalyticsTrigger::screenClass);
}

void ScreenViewAnalyticsTrigger::OnStarted() {
    analyticsService->LogScreenView(screenName, std::string(EnumName(screenClass)));
}

void TempFireScreenView::OnStarted() {
    // Going through the trigger uses its journey name and respects the shared flag, so the screen
    // is not logged twice.
    if (const auto trigger = Scene::FindComponent<JourneyAnalyticEventsTrigger>()) trigger->TrySendScreenViewEvent();
}
