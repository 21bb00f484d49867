#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

/// A zone that answers the demo train passing through it, with events and sounds.
class InteractiveByTrainObject : public SceneComponent {
public:
    static void Describe(TypeBuilder<InteractiveByTrainObject>& type);

private:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
    static bool IsTrain(const Collider& other);

    SceneEvent<> onTrainEnter;
    SceneEvent<> onTrainExit;
    float fadeOutTime = 3;  ///< Seconds.
    std::string soundLoopOnEntered;
    std::string soundOneShotOnEntered;
    std::string soundOneShotOnExit;
    int trainsEntered = 0;  ///< For playtest.
};
