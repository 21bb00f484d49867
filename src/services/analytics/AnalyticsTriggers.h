#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/analytics/AnalyticsService.h"

namespace Cindergrove::Analytics {

/// Reports a journey's start, once for all of its scenes.
class JourneyAnalyticEventsTrigger : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneyAnalyticEventsTrigger>& type);

    /// Returns whether this was the journey's first.
    bool TrySendScreenViewEvent();

private:
    void OnStarted() override;

    Ref<AnalyticsService> analyticsService;
    std::string journeyName;
};

/// Lets the next journey be reported.
class JourneyScreenViewAnalyticsReset : public SceneComponent {
    void OnStarted() override;
};

/// Reports a click of the button beside it as leaving the journey.
class JourneyLeaveAnalyticEvent : public SceneComponent {
public:
    static constexpr std::string_view JourneySceneNameStartsWith = "Journey-";
    static constexpr std::string_view DestinationSceneNameStartsWith = "Destination-";

    static void Describe(TypeBuilder<JourneyLeaveAnalyticEvent>& type);
    void Execute();

private:
    void OnCreated() override;

    Ref<AnalyticsService> analyticsService;
};

/// Has the scene's journey trigger, if there is one, report the screen.
class TempFireScreenView : public SceneComponent {
    void OnStarted() override;
};

class ScreenViewAnalyticsTrigger : public SceneComponent {
public:
    static void Describe(TypeBuilder<ScreenViewAnalyticsTrigger>& type);

private:
    void OnStarted() override;

    Ref<AnalyticsService> analyticsService;
    std::string screenName;
    ScreenViewClasses screenClass = ScreenViewClasses::Menus;
};

}  // namespace Cindergrove::Analytics

using Cindergrove::Analytics::JourneyAnalyticEventsTrigger;
using Cindergrove::Analytics::JourneyLeaveAnalyticEvent;
using Cindergrove::Analytics::JourneyScreenViewAnalyticsReset;
using Cindergrove::Analytics::ScreenViewAnalyticsTrigger;
using Cindergrove::Analytics::TempFireScreenView;
