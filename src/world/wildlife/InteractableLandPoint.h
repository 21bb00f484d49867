#pragma once

#include "engine/paths/SplineContainer.h"
#include "trains/character/FlyingSize.h"

/// A spot on an engine for one flying creature.
class InteractableLandPoint : public SceneComponent {
public:
    static void Describe(TypeBuilder<InteractableLandPoint>& type) {
        type.Field("sizeAllowed", &InteractableLandPoint::sizeAllowed);
        type.Field("splineContainer", &InteractableLandPoint::splineContainer);
    }

    FlyingSize SizeAllowed() const { return sizeAllowed; }
    /// The closed path that the creature flies round it.
    Ref<SplineContainer> GetSplineContainer() const { return splineContainer; }

private:
    FlyingSize sizeAllowed = FlyingSize::Large;
    Ref<SplineContainer> splineContainer;
};
