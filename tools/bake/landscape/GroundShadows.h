#pragma once

#include <map>

#include "bake/landscape/Scatter.h"

namespace Bake::Landscape {

/// The shade that still things throw on the ground. Rays are cast in each model's own space, so a thousand trees need
/// no more memory than one.
class GroundShadows {
public:
    GroundShadows(const LandscapePlan& plan, const std::vector<Fixture>& fixtures);

    void Darken(GroundSample& sample) const;

private:
    struct Caster {
        const ModelShape* shape;
        Mat4 toModel;
        float scale;
        Bounds surroundings;  ///< Where it hides some of the sky.
        Bounds shadow;
    };

    void Add(const ModelShape& shape, const Mat4& pose);
    void Darken(GroundSample& sample, const Caster& caster) const;

    Vec3 towardSun;
    std::map<int, std::vector<Caster>> castersByStrip;  ///< Strips are one unit of x wide.
};

}  // namespace Bake::Landscape
