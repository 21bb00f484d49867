#pragma once

#include <optional>

#include "bake/models/mesh/Bvh.h"
#include "bake/models/mesh/Model.h"

namespace Bake {

struct OcclusionSettings {
    float reach = 0.9f;              ///< Anything farther off casts no shade.
    std::optional<float> floor = 0;  ///< The height of an endless floor that shades too.
    int rays = 96;
};

/// How much of the space before a surface is free, 0 to 1. Near things count for more than far ones.
float Openness(const Bvh& casters, Vec3 position, Vec3 normal, const OcclusionSettings& settings);

/// How much of a soft sun a point sees, 0 to 1.
float SunVisibility(const Bvh& casters, Vec3 position, Vec3 normal, Vec3 towardSun, int rays = 24);

/// Shades a model by itself and the floor.
void BakeOcclusion(Model& model, const OcclusionSettings& settings);

}  // namespace Bake
