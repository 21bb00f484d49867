#pragma once

#include "bake/models/mesh/Model.h"
#include "bake/models/recipe/Paint.h"
#include "bake/models/shapes/Fineness.h"

namespace Bake {

/// What an item hands down to everything inside it.
struct Style {
    /// Takes over whatever the expanded item sets.
    void Read(const Yaml& item, const Mat4& parentToModel);

    Paints paints;
    Vec3 color{1};                          ///< White under a ramp.
    std::shared_ptr<const ColorRamp> ramp;  ///< Applied once all that it covers is built.
    float gloss = MeshVertex{}.gloss;
    float glow = 0;
    float shade = 1;
    bool casts = true;
    ModelMaterial material;
    Fineness fineness;
};

}  // namespace Bake
