#pragma once

#include "engine/physics/Collider.h"

enum class Zones { Hit, Ignore };

/// Questions about the colliders as they stand now. None hits a collider that it starts inside.
class Physics {
public:
    /// Every layer but "IgnoreRays" and those whose names end in "Zone".
    static LayerMask RayLayers();

    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask mask = RayLayers(),
                                             Zones zones = Zones::Hit);

    /// One hit for each collider, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              LayerMask mask = RayLayers(), Zones zones = Zones::Hit);

    /// The first thing that a box meets as its centre moves along `path`.
    static std::optional<RaycastHit> BoxCast(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance,
                                             LayerMask mask = RayLayers(), Zones zones = Zones::Hit);

private:
    static bool IsWanted(const Collider& collider, LayerMask mask, Zones zones);
    static bool IsNearer(const RaycastHit& a, const RaycastHit& b);
};
