/*
 * Reports a start, opens an activity through the injected controller and reports a finish, in one
 * call. A derived interaction puts a check in front of that.
 */
#include "trains/journey/ActivityInteraction.h"

#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/journey/ActivityController.h"

void ActivityInteraction::Describe(TypeBuilder<ActivityInteraction>& type) {
    type.Base<InteractionBase>();
    type.Inject(&ActivityInteraction::activityController);
    type.Field("activityTemplate", &ActivityInteraction::activityTemplate);
}

void ActivityInteraction::Trigger() {
    started.Trigger();
    activityController->StartActivity(activityTemplate);
    // Fires as soon as StartActivity returns.
    finished.Trigger();
}

void RequirementActivityInteraction::Describe(TypeBuilder<RequirementActivityInteraction>& type) {
    type.Base<ActivityInteraction>();
    type.Field("requirements", &RequirementActivityInteraction::requirements);
}

void RequirementActivityInteraction::Trigger() {
    const auto isMet = [](const auto& requirement) { return requirement->RequirementsMet(); };
    // One unmet requirement holds back both events as well as the activity; with an empty list
    // all_of is true and the activity opens.
    if (std::ranges::all_of(requirements, isMet)) ActivityInteraction::Trigger();
}
