/*
 * Darkens a model's vertices by how far nearby geometry, and for island 0 the floor, hem them in.
 * BakeOcclusion picks casters and settings for a surface, Shade goes through its vertices, and
 * Openness averages how far the rays of a RayFan get. SunVisibility narrows the same fan to a cone
 * round the sun and counts the rays that nothing stops.
 */
#include "bake/models/mesh/Occlusion.h"

namespace Bake {

namespace {

/// Rays start this far off the surface, so that its own facets do not stop them.
constexpr float Clearance = 0.02f;
constexpr float SunConeDegrees = 9;
constexpr float SunReach = 60;
constexpr float GoldenAngle = 2.39996f;

/// Evenly spread directions round an axis, denser towards it as light on a surface is.
class RayFan {
public:
    RayFan(Vec3 axis, float sineOfHalfAngle, int count)
        : axis(axis), side(AnyPerpendicular(axis)), spread(sineOfHalfAngle), count(count) {}

    Vec3 operator[](int ray) const {
        // The root spaces the points evenly over a disc: with a spread of 1 and 4 rays the radii
        // are 0.35, 0.61, 0.79 and 0.94. Lifted onto the sphere they crowd towards the axis, so a
        // plain average of the rays is already weighted. The radius stays below 1 and the root
        // further down real.
        const float radius = spread * std::sqrt((ray + 0.5f) / count);
        const float angle = ray * GoldenAngle;
        const Vec3 outward = side * std::cos(angle) + Cross(axis, side) * std::sin(angle);
        return outward * radius + axis * std::sqrt(1 - radius * radius);
    }

private:
    Vec3 axis;
    Vec3 side;
    float spread;
    int count;
};

float ReachAboveFloor(Vec3 position, Vec3 direction, const OcclusionSettings& settings) {
    // Level and rising rays never meet the floor, and leaving here keeps the division below from a
    // zero.
    if (!settings.floor || direction.y >= 0) return settings.reach;
    return std::min(settings.reach, std::max(position.y - *settings.floor, 0.0f) / -direction.y);
}

void Shade(Surface& surface, const Bvh& casters, const OcclusionSettings& settings) {
    for (MeshVertex& vertex : surface.mesh.vertices) {
        vertex.openness = Lerp(1, Openness(casters, vertex.position, vertex.normal, settings), surface.shade);
    }
}

}  // namespace

float Openness(const Bvh& casters, Vec3 position, Vec3 normal, const OcclusionSettings& settings) {
    const RayFan fan(normal, 1, settings.rays);
    float sum = 0;
    for (int ray = 0; ray < settings.rays; ++ray) {
        const Vec3 direction = fan[ray];
        const float reach = ReachAboveFloor(position, direction, settings);
        // Divided by the full reach, not the shortened one, so that the floor counts as an
        // obstacle: stopped at 0.45 of 0.9, a ray adds 0.5 squared, or 0.25.
        const float free = casters.Trace(position + normal * Clearance, direction, reach) / settings.reach;
        sum += free * free;
    }
    return sum / settings.rays;
}

float SunVisibility(const Bvh& casters, Vec3 position, Vec3 normal, Vec3 towardSun, int rays) {
    const RayFan fan(Normalized(towardSun), std::sin(Radians(SunConeDegrees)), rays);
    int seen = 0;
    for (int ray = 0; ray < rays; ++ray) {
        seen += casters.Trace(position + normal * Clearance, fan[ray], SunReach) == SunReach;
    }
    return float(seen) / rays;
}

void BakeOcclusion(Model& model, const OcclusionSettings& settings) {
    const OcclusionSettings withoutFloor{settings.reach, std::nullopt, settings.rays};
    std::map<int, Bvh> castersByIsland;
    for (Surface& surface : model.surfaces) {
        if (surface.shade == 0) continue;
        // Built at the first surface that needs it, then shared by the rest of that island.
        if (!castersByIsland.contains(surface.island))
            castersByIsland.emplace(surface.island, model.Casters(surface.island));
        Shade(surface, castersByIsland.at(surface.island), surface.island == 0 ? settings : withoutFloor);
    }
}

}  // namespace Bake
