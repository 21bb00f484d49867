#pragma once

#include "engine/scene/SceneObject.h"

/// What zones and dragged items need of the journey that they are in.
class IJourneyView {
public:
    virtual ~IJourneyView() = default;

    /// Null until the engine has been spawned.
    virtual Ref<SceneObject> EngineObject() const = 0;
    virtual void MakeEngineLookAt(Ref<Transform> target) = 0;
    virtual void MakeEngineGlanceAt(Ref<Transform> target, float seconds) = 0;
};
