#pragma once

#include "core/data/Requirements.h"
#include "input/interactions/InteractionBase.h"

class ActivityController;
class ObjectTemplate;

/// Opens an activity over the journey.
class ActivityInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<ActivityInteraction>& type);

    void Trigger() override;

private:
    AssetRef<ObjectTemplate> activityTemplate;
    Ref<ActivityController> activityController;
};

/// The same, but only at the right time of day.
class RequirementActivityInteraction : public ActivityInteraction {
public:
    static void Describe(TypeBuilder<RequirementActivityInteraction>& type);

    void Trigger() override;

private:
    std::vector<AssetRef<Cindergrove::Requirements::DayTimeRequirement>> requirements;
};
