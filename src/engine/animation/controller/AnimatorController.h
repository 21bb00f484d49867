#pragma once

#include "engine/animation/controller/AnimatorState.h"
#include "engine/assets/Asset.h"

/// A state machine from content/animation/, shared by the animators that play it. See docs/animation.md.
class AnimatorController : public Asset {
public:
    /// At least one state.
    using Layer = std::vector<AnimatorState>;

    static AssetRef<AnimatorController> Load(const std::string& name);
    /// For one written in place, in the field that holds it.
    static AssetRef<AnimatorController> FromData(const Value& written);

    const std::vector<Layer>& Layers() const { return layers; }
    /// Gives their starting values to those parameters that have none yet.
    void FillDefaults(AnimatorParameters& parameters) const;

private:
    void Read(const Value& written, int includeDepth);
    void ReadLayer(const Value& states);

    std::vector<Layer> layers;
    std::vector<std::pair<AnimatorId, float>> defaults;
};
