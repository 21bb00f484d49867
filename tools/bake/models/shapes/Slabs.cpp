/*
 * Builds boxes and extruded outlines as meshes whose normals are worked out from the shape itself,
 * not averaged from triangles. A box is six grids: BoxCuts places the grid lines, and MakeBox
 * pushes each grid point onto the rounded surface. An extrusion is one grid that sweeps
 * SideProfile around the traced outline, closed by a front face and its mirror image. InwardSteps
 * ties the two together, since both the side and the rim of the faces use it to shrink the outline
 * by the same amount.
 */
#include "bake/models/shapes/Slabs.h"

namespace Bake {

namespace {

/// Where a box's faces are cut along one axis. Each face carries half of every rounded edge.
std::vector<float> BoxCuts(float half, float round, const Fineness& fineness) {
    // The range from -flat to flat stays level, and the rounding fills the rest up to `half`. If
    // almost nothing is level, a single cut at 0 stands for it.
    const float flat = half - round;
    const int edgeSegments = round > 0 ? (fineness.CornerSegments(round, 90) + 1) / 2 : 0;
    const int segments = flat > 0.005f || round == 0 ? fineness.Segments(2 * flat) : 0;
    std::vector<float> cuts;
    for (int i = 0; i <= segments; ++i) cuts.push_back(segments ? Lerp(-flat, flat, float(i) / segments) : 0);
    for (int i = 1; i <= edgeSegments; ++i) {
        // The tangent spaces the normals evenly once MakeBox has normalized them. With a round of
        // 1 and two segments the cuts lie 0.414 (22.5 degrees) and 1 (45 degrees) beyond the flat
        // part. The last cut is exactly `half`, so that neighbouring faces end on the same points.
        const float cut = i == edgeSegments ? half : flat + round * std::tan(Pi / 4 * i / edgeSegments);
        cuts.insert(cuts.begin(), -cut);
        cuts.push_back(cut);
    }
    return cuts;
}

/// How each point of an outline moves as its edges move in by one unit. The two points of a sharp corner move as one.
std::vector<Vec2> InwardSteps(const Outline& outline) {
    std::vector<Vec2> steps;
    // A point on a smooth stretch simply moves against its own normal. The loop below corrects the
    // sharp corners, which the outline holds as two points in one place.
    for (const OutlinePoint& point : outline) steps.push_back(-point.normal);
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        if (!Approximately(outline[i].position, outline[next].position)) continue;
        const Vec2 a = outline[i].normal, b = outline[next].normal;
        // Normals (1, 0) and (0, 1) give (-1, -1), which moves both edges in by exactly one unit.
        // The lower bound of 0.25 keeps the step under three units at very acute corners and
        // prevents a division by zero when the normals are opposite.
        steps[i] = steps[next] = -(a + b) / std::max(1 + Dot(a, b), 0.25f);
    }
    return steps;
}

/// Halves every edge inside a flat mesh that is longer than `longest`. Both triangles of an edge split it alike.
class FaceRefiner {
public:
    FaceRefiner(Mesh& mesh, float longest) : mesh(mesh), longest(longest) {}

    void AddTriangle(std::array<int, 3> corners) {
        const auto length = [&](int edge) {
            return Distance(mesh.vertices[corners[edge]].position, mesh.vertices[corners[(edge + 1) % 3]].position);
        };
        // Brings the longest edge to the front. Rotating, unlike swapping, keeps the winding. If
        // this edge is short enough, so are the other two.
        std::rotate(corners.begin(), corners.begin() + std::ranges::max({0, 1, 2}, {}, length), corners.end());
        const auto [a, b, c] = corners;
        if (length(0) <= longest) return mesh.AddTriangle(a, b, c);
        const int middle = Middle(a, b);
        AddTriangle({a, middle, c});
        AddTriangle({middle, b, c});
    }

private:
    int Middle(int a, int b) {
        // Neighbouring triangles run along their common edge in opposite directions, so the key is
        // sorted to make both find the same vertex. The size is read before the vertex is added
        // and is therefore its index.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), mesh.vertices.size());
        if (isNew)
            mesh.vertices.push_back({(mesh.vertices[a].position + mesh.vertices[b].position) / 2.0f, Axis::Forward});
        return entry->second;
    }

    Mesh& mesh;
    float longest;
    std::map<std::pair<int, int>, int> middles;
};

// The polygon's points must be the first vertices and in the same order, because the indices from
// Triangulate are used as vertex indices. The refiner only appends, so they stay valid.
Mesh MakeFlatFace(const std::vector<Vec2>& polygon, float z, const Fineness& fineness) {
    Mesh face;
    for (const Vec2& point : polygon) face.vertices.push_back({{point, z}, Axis::Forward});
    FaceRefiner refiner(face, 2 * fineness.step / fineness.factor);
    for (const auto& triangle : Triangulate(polygon)) refiner.AddTriangle(triangle);
    return face;
}

/// An extrusion's side from back to front, as (distance in from the outline, z).
Outline SideProfile(float depth, float round, const Fineness& fineness) {
    const int edgeSegments = round > 0 ? fineness.CornerSegments(round, 90) : 0;
    const float flat = depth / 2 - round;
    const int segments = fineness.Segments(2 * flat);
    Outline profile;
    for (int i = 0; i <= segments; ++i) profile.push_back({{0, Lerp(-flat, flat, float(i) / segments)}, {1, 0}});
    for (int i = 1; i <= edgeSegments; ++i) {
        // Starts at the flat side and turns towards the front. With a depth of 2, a round of 0.5
        // and two segments, the first step has the normal (0.707, 0.707) and the position (0.146,
        // 0.854); the last ends at (0.5, 1). Each point's mirror image goes to the start of the
        // list, which keeps the order from back to front.
        const Vec2 normal{std::cos(Pi / 2 * i / edgeSegments), std::sin(Pi / 2 * i / edgeSegments)};
        const Vec2 position{round * (1 - normal.x), flat + round * normal.y};
        profile.push_back({position, normal});
        profile.insert(profile.begin(), {position * Vec2(1, -1), normal * Vec2(1, -1)});
    }
    return profile;
}

}  // namespace

Mesh MakeBox(Vec3 size, float round, const Fineness& fineness) {
    const Vec3 half = size / 2.0f;
    // No rounding may exceed half of the thinnest side, or the bounds of the clamp below would
    // cross.
    round = Clamp(round, 0, std::min({half.x, half.y, half.z}));
    Mesh mesh;
    for (const Vec3& facing : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        const int u = facing.x != 0 ? 1 : 0, v = facing.z != 0 ? 1 : 2;
        const std::vector<float> columns = BoxCuts(half[u], round, fineness), rows = BoxCuts(half[v], round, fineness);
        mesh.AddGrid(columns.size(), rows.size(), [&](int column, int row) -> MeshVertex {
            Vec3 sharp = facing * half;
            sharp[u] = columns[column];
            sharp[v] = rows[row];
            // `core` is the nearest point of the box shrunk by `round`, and the surface lies
            // `round` away from it. With halves of 1 and a round of 0.2, the sharp point (1, 1, 0)
            // has the core (0.8, 0.8, 0) and lands on (0.941, 0.941, 0). The two never coincide
            // while `round` is above zero, so the difference can be normalized.
            const Vec3 core = glm::clamp(sharp, round - half, half - round);
            const Vec3 normal = round > 0 ? Normalized(sharp - core) : facing;
            return {core + normal * round, normal};
        });
    }
    return mesh;
}

Mesh MakeExtrusion(const Corners& corners, float depth, float round, const Fineness& fineness) {
    const Outline outline = TraceClosed(corners, fineness);
    if (outline.empty()) return {};
    round = Clamp(round, 0, depth / 2);
    const std::vector<Vec2> inward = InwardSteps(outline);
    const Outline side = SideProfile(depth, round, fineness);
    Mesh mesh;
    // The extra column repeats the first one and closes the side.
    mesh.AddGrid(outline.size() + 1, side.size(), [&](size_t column, int row) -> MeshVertex {
        const size_t i = column % outline.size();
        return {{outline[i].position + inward[i] * side[row].position.x, side[row].position.y},
                {outline[i].normal * side[row].normal.x, side[row].normal.y}};
    });

    std::vector<Vec2> rim;
    // The same sum as for the outermost rows of the side, so the faces meet it without a gap.
    for (size_t i = 0; i < outline.size(); ++i) rim.push_back(outline[i].position + inward[i] * round);
    Mesh face = MakeFlatFace(rim, depth / 2, fineness);
    mesh.Append(face);
    face.Transform(ComposeMatrix({}, {}, {1, 1, -1}));
    mesh.Append(face);
    return mesh;
}

}  // namespace Bake
