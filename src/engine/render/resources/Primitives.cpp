/*
 * Generates simple shapes, with the larger ones made from the smaller: a cube is six placed quads,
 * and a puff is five scaled spheres.
 */
#include "engine/render/resources/Primitives.h"

#include <array>

MeshData Primitives::Quad() {
    MeshData quad;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        quad.vertices.push_back({.position = Vec3(uv - 0.5f, 0), .normal = Axis::Back, .uv = uv});
    }
    quad.AddQuad(0, 1, 2, 3);
    return quad;
}

MeshData Primitives::Cube() {
    MeshData cube;
    for (const Vec3& side : {Axis::Left, Axis::Right, Axis::Down, Axis::Up, Axis::Back, Axis::Forward}) {
        // The quad faces -z, so pointing its +z inwards makes it face outwards. The top and bottom
        // need another up direction, since theirs would lie along the line of sight.
        const Quat facing = LookRotation(-side, side.y == 0 ? Axis::Up : Axis::Forward);
        cube.Append(Quad(), ComposeMatrix(side / 2.0f, facing, Vec3(1)));
    }
    return cube;
}

// `segments` must be at least 2, or there would be no rings to divide by. The default of 20 gives
// 10 rings and 21 * 11 = 231 vertices.
MeshData Primitives::Sphere(int segments) {
    const int rings = segments / 2;
    const int stride = segments + 1;
    MeshData sphere;
    for (int ring = 0; ring <= rings; ++ring) {
        // The last column repeats the first one's positions, so that u can reach 1 at the seam
        // instead of jumping back to 0.
        for (int segment = 0; segment <= segments; ++segment) {
            const Vec2 uv = Vec2(segment, ring) / Vec2(segments, rings);
            const Vec3 normal = FromEuler(90 - 180 * uv.y, -360 * uv.x, 0) * Axis::Forward;
            sphere.vertices.push_back({.position = normal / 2.0f, .normal = normal, .uv = uv});
            const int last = ring * stride + segment;
            // A quad is added with its last corner, when the other three already exist. At the
            // poles two corners coincide, which leaves one of the triangles without area.
            if (ring > 0 && segment > 0) sphere.AddQuad(last - stride - 1, last - 1, last, last - stride);
        }
    }
    return sphere;
}

MeshData Primitives::Puff() {
    struct Ball {
        Vec3 center;
        float diameter;
    };
    // Sideways the balls span exactly one unit: 0.27 + 0.46 / 2 = 0.5 on either side.
    constexpr std::array Balls{Ball{{0, 0.07f, 0}, 0.66f}, Ball{{-0.27f, -0.02f, 0.02f}, 0.46f},
                               Ball{{0.27f, -0.04f, -0.02f}, 0.46f}, Ball{{0.06f, -0.16f, -0.2f}, 0.42f},
                               Ball{{-0.06f, -0.14f, 0.2f}, 0.42f}};
    const MeshData sphere = Sphere(14);
    MeshData puff;
    for (const Ball& ball : Balls) puff.Append(sphere, ComposeMatrix(ball.center, Quat{}, Vec3(ball.diameter)));
    return puff;
}
