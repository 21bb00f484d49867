#pragma once

#include "engine/animation/controller/AnimationTrack.h"
#include "engine/scene/SceneObject.h"

/// One thing that an animator's tracks drive: a part's position, say, or a field. Each frame it is given the playing
/// tracks layer by layer, and then written. It leaves its target alone while the result stays the same, and reads the
/// target's rest value anew whenever it takes over again.
class AnimatedProperty {
public:
    /// What `track` drives on `part`. Throws `DataError` when there is no such thing.
    static std::unique_ptr<AnimatedProperty> Make(const AnimationTrack& track, SceneObject& part);
    virtual ~AnimatedProperty() = default;

    /// Throws `DataError` for a track whose values this property cannot take.
    virtual void Check(const AnimationTrack&) const {}

    /// `isCurrent` is false for a state that is fading out.
    virtual void Mix(const AnimationTrack& track, const ClipMoment& moment, float weight, bool isCurrent) = 0;
    virtual void EndLayer() {}
    /// With nothing mixed in since the last call, this returns the target to rest.
    virtual void Write() = 0;
};
