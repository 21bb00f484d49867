#pragma once

#include "bake/models/mesh/GlbWriter.h"
#include "engine/render/resources/Primitives.h"

/// A .glb of two squares, one unit across and facing -z: a red one at the origin, and a blue part "Arm" at x = 2.
inline std::string TwoPartModel() {
    const auto square = [](Vec3 center, Vec3 color, int part) {
        Bake::Surface surface{.material = {"unlit"}, .part = part};
        for (const Vertex& corner : Primitives::Quad().vertices) {
            surface.mesh.vertices.push_back(
                {.position = corner.position + center, .normal = corner.normal, .color = color});
        }
        surface.mesh.indices = {0, 1, 2, 0, 2, 3};
        return surface;
    };
    Bake::Model model;
    model.parts.push_back({.name = "Arm", .position = {2, 0, 0}, .rotation = FromEuler(0, 0, 90)});
    model.surfaces = {square({}, {1, 0, 0}, 0), square({2, 0, 0}, {0, 0, 1}, 1)};
    return Bake::WriteGlb(model);
}
