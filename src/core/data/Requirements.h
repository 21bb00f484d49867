/*
 * Concrete conditions that plug into ContentRequirement by overriding RequirementsMet, whose base
 * version throws. Most compare one configured value with the current state.
 */
#pragma once

#include "core/context/DayTimeContext.h"
#include "core/context/SeasonContext.h"
#include "core/data/ContentRequirement.h"

namespace Cindergrove::Requirements {

class DebugRequirement : public ContentRequirement {
public:
    static void Describe(TypeBuilder<DebugRequirement>& type);
    bool RequirementsMet() const override { return requirementsMet; }

private:
    // The answer itself, set from data; unmet unless the asset says otherwise.
    bool requirementsMet = false;
};

class DayTimeRequirement : public ContentRequirement {
public:
    static void Describe(TypeBuilder<DayTimeRequirement>& type);
    bool RequirementsMet() const override;

private:
    // With no value in the data, the requirement is met in the morning only.
    TimePeriod requiredTimePeriod = TimePeriod::Morning;
};

/// Always met: there is only the one store flavour.
class GooglePlatformRequirement : public ContentRequirement {
public:
    bool RequirementsMet() const override { return true; }
};

class SceneRequirement : public ContentRequirement {
public:
    static void Describe(TypeBuilder<SceneRequirement>& type);
    bool RequirementsMet() const override;

private:
    // Compared with the name of the current scene.
    std::string sceneName;
};

class SeasonRequirement : public ContentRequirement {
public:
    static void Describe(TypeBuilder<SeasonRequirement>& type);
    bool RequirementsMet() const override;

private:
    // Left at None, it is met only while the current season is None too.
    Season requiredSeason = Season::None;
};

}  // namespace Cindergrove::Requirements
