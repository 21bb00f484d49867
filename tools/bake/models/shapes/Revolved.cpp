/*
 * Builds round meshes in two ways. `Revolve` turns a profile about the y axis, for lathes,
 * ellipsoids and full rings; `TubeAlong` sets circles along a path, closes it with round ends and
 * lets `Skin` join them, for tubes and open arcs. `MakeFacePatch` stands apart: it lays a disc
 * over a flat or rounded head and projects a picture on it. Profiles must run so that outward is
 * on their right, as in the outlines they come from.
 */
#include "bake/models/shapes/Revolved.h"

#include <glm/gtx/spline.hpp>

#include "bake/models/shapes/Deform.h"

namespace Bake {

namespace {

/// How far a face floats above its head: more than the facets of either stray from the true surface.
constexpr float FaceClearance = 0.012f;

/// The last step lands exactly on the first, so that seams weld.
Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * Pi * (step % steps) / steps;
    return {std::cos(angle), std::sin(angle)};
}

Mesh Revolve(const Outline& profile, int sides) {
    Mesh mesh;
    // One column more than there are sides, so the last lies on the first and closes the seam.
    mesh.AddGrid(sides + 1, profile.size(), [&](int side, int row) -> MeshVertex {
        const Vec2 round = OnCircle(side, sides);
        const auto turned = [&](Vec2 v) {
            // Zero times a negative cosine is -0, which has other bits than 0. Left alone, a point
            // on the axis is identical for all sides.
            return v.x == 0 ? Vec3(0, v.y, 0) : Vec3(v.x * round.x, v.y, v.x * round.y);
        };
        return {turned(profile[row].position), turned(profile[row].normal)};
    });
    return mesh;
}

/// One circle of a tube.
struct Ring {
    Vec3 center;
    Vec3 forward;
    float radius = 0;
    float lean = 0;  ///< Radians by which its normals tip forward.
};

Mesh Skin(const std::vector<Ring>& rings, int sides) {
    std::vector<Vec3> across{AnyPerpendicular(rings[0].forward)};
    for (size_t i = 1; i < rings.size(); ++i) {
        // Each ring takes over the direction of the one before by the turn between their headings,
        // so the tube does not twist about itself.
        across.push_back(FromToRotation(rings[i - 1].forward, rings[i].forward) * across.back());
    }
    Mesh mesh;
    mesh.AddGrid(sides + 1, rings.size(), [&](int side, int row) -> MeshVertex {
        const Ring& ring = rings[row];
        const Vec2 round = OnCircle(side, sides);
        const Vec3 outward = across[row] * round.x + Cross(ring.forward, across[row]) * round.y;
        return {ring.center + outward * ring.radius,
                outward * std::cos(ring.lean) + ring.forward * std::sin(ring.lean)};
    });
    return mesh;
}

void AddRoundEnds(std::vector<Ring>& rings, int segments) {
    const auto capRing = [](const Ring& end, float lean) {
        // The cosine of a quarter turn can come out just below 0, which would turn the last ring
        // inside out.
        const float radius = std::max(end.radius * std::cos(lean), 0.0f);
        return Ring{end.center + end.forward * end.radius * std::sin(lean), end.forward, radius, lean};
    };
    // Copies, because inserting moves the rings in memory.
    const Ring first = rings.front(), last = rings.back();
    for (int i = 1; i <= segments; ++i) {
        // Each ring goes in front of the previous one, so the leans rise from -90 degrees at the
        // start of the tube to 90 at its end. With two segments and radius 1, the rings sit .71
        // and 1 beyond the end, with radii .71 and 0.
        rings.insert(rings.begin(), capRing(first, -Pi / 2 * i / segments));
        rings.push_back(capRing(last, Pi / 2 * i / segments));
    }
}

/// Catmull-Rom points, closer together where the curve bends.
std::vector<Vec3> SmoothPath(std::span<const Vec3> points, size_t leastSegments, const Fineness& fineness) {
    std::vector<Vec3> path{points[0]};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        // An end has no neighbour, so the next point is mirrored, which leaves the curve straight
        // there.
        const Vec3 before = i > 1 ? points[i - 2] : 2.0f * from - to;
        const Vec3 after = i + 1 < points.size() ? points[i + 1] : 2.0f * to - from;
        const float bend = Angle(to - before, to - from) + Angle(to - from, after - from);
        // The most demanding of three counts: the length, the bend, and a fair part of
        // `leastSegments`. Five radii on two points ask for 4 segments, so that each radius gets a
        // ring.
        const int segments =
            std::max({fineness.Segments(Distance(from, to) * 0.7f), fineness.CornerSegments(Distance(from, to), bend),
                      CeilToInt(float(leastSegments) / (points.size() - 1))});
        for (int step = 1; step <= segments; ++step) {
            path.push_back(glm::catmullRom(before, from, to, after, float(step) / segments));
        }
    }
    return path;
}

float RadiusAt(std::span<const float> radii, float share) {
    // Radii 1, 2, 4 at share .75 give place 1.5, halfway from 2 to 4, so 3. At share 1 the next
    // index would run past the list, hence the limit.
    const float place = share * (radii.size() - 1);
    const size_t index = place;
    return Lerp(radii[index], radii[std::min(index + 1, radii.size() - 1)], place - index);
}

Mesh TubeAlong(const std::vector<Vec3>& path, std::span<const float> radii, const Fineness& fineness) {
    // Radii are spread by length travelled and not by point, since the points crowd together in
    // bends.
    std::vector<float> distances{0};
    for (size_t i = 1; i < path.size(); ++i) distances.push_back(distances.back() + Distance(path[i - 1], path[i]));
    if (distances.back() < TinyLength) return {};
    const auto radius = [&](size_t i) { return RadiusAt(radii, distances[i] / distances.back()); };
    std::vector<Ring> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const size_t before = i > 0 ? i - 1 : i, after = std::min(i + 1, path.size() - 1);
        // Where the tube narrows, the normals tip forward: losing 1 of radius over a length of 1
        // gives 45 degrees. At the ends, one neighbour is the point itself.
        const float lean = std::atan2(radius(before) - radius(after), distances[after] - distances[before]);
        rings.push_back({path[i], Normalized(path[after] - path[before]), radius(i), lean});
    }
    const int sides = fineness.Sides(std::ranges::max(radii));
    // A cap covers a quarter circle, so it gets a quarter of the sides: 12 sides give 3 segments.
    AddRoundEnds(rings, std::max((sides + 1) / 4, 1));
    return Skin(rings, sides);
}

}  // namespace

Mesh MakeLathe(const Corners& profile, const Fineness& fineness) {
    const Outline outline = TraceOpen(profile, fineness);
    float radius = 0;
    // The widest point decides, as its facets show most.
    for (const OutlinePoint& point : outline) radius = std::max(radius, point.position.x);
    return Revolve(outline, fineness.Sides(radius));
}

Mesh MakeEllipsoid(Vec3 radii, const Fineness& fineness) {
    const int sides = fineness.Sides(std::max({radii.x, radii.y, radii.z}));
    // Rows span half a circle, so about half as many do: 20 sides give 11 rows.
    const int rows = std::max(RoundToInt(sides * 0.55f), 3);
    Outline profile;
    for (int row = 0; row <= rows; ++row) {
        // Makes x exactly 0 at both poles, where the sine of Pi would leave a trace and miss the
        // axis case in `Revolve`.
        const Vec2 direction{row % rows ? std::sin(Pi * row / rows) : 0, -std::cos(Pi * row / rows)};
        profile.push_back({direction, direction});
    }
    Mesh mesh = Revolve(profile, sides);
    mesh.Transform(ComposeMatrix({}, {}, radii));
    return mesh;
}

Mesh MakeTorus(float ringRadius, float tubeRadius, float degrees, const Fineness& fineness) {
    const int sides = fineness.Sides(ringRadius + tubeRadius);
    // Leaves out `sides`, so a number set by the item counts for the ring, while the tube goes by
    // its own radius.
    const Fineness section{.step = fineness.step, .factor = fineness.factor};
    if (degrees < 360) {
        const int segments = std::max(CeilToInt(sides * degrees / 360), 3);
        std::vector<Vec3> path;
        for (int i = 0; i <= segments; ++i) {
            // The arc is centred on the forward axis: 90 degrees run from -45 to 45.
            path.push_back(AngleAxis(degrees * (float(i) / segments - 0.5f), Axis::Up) * Axis::Forward * ringRadius);
        }
        return TubeAlong(path, {&tubeRadius, 1}, section);
    }
    const int rows = std::min(section.Sides(tubeRadius), sides);
    Outline profile;
    for (int row = 0; row <= rows; ++row) {
        profile.push_back({Vec2(ringRadius, 0) + OnCircle(row, rows) * tubeRadius, OnCircle(row, rows)});
    }
    return Revolve(profile, sides);
}

Mesh MakeTube(std::span<const Vec3> points, std::span<const float> radii, const Fineness& fineness) {
    // Needs at least one radius, or the size less one wraps round.
    return TubeAlong(SmoothPath(points, radii.size() - 1, fineness), radii, fineness);
}

Mesh MakeFacePatch(Vec2 size, Vec3 radii, float lift, const Fineness& fineness) {
    const bool isFlat = radii == Vec3{};
    const int sides = std::max(fineness.Sides(size.x / 2), 14);
    // A flat patch needs rings just for the light, a round one to follow the head.
    const int rings = isFlat ? fineness.Segments(size.x / 2) : sides / 3;
    Mesh mesh;
    mesh.AddGrid(sides + 1, rings + 1, [&](int side, int ring) -> MeshVertex {
        // On a round head the rings crowd towards the edge, where it curves away.
        const float reach =
            isFlat ? float(ring) / rings : std::sin(Pi / 2 * 0.8f * ring / rings) / std::sin(Pi / 2 * 0.8f);
        // `reach` is 0 in the middle and 1 at the rim; four rings on a round head lie at .32, .62,
        // .85 and 1.
        Vec3 position{OnCircle(side, sides) * size / 2.0f * reach + Vec2(0, lift), 0};
        // Where the patch is wider than the head, the root would be negative, and z stays at 0.
        if (!isFlat) position.z = radii.z * std::sqrt(std::max(1 - SqrLength(Vec2(position) / Vec2(radii)), 0.0f));
        const Vec3 normal = isFlat ? Axis::Forward : Normalized(position / (radii * radii));
        return {position + normal * FaceClearance, normal};
    });
    // Takes the same size and lift as the grid, so the picture spans the patch.
    ProjectPicture(mesh, size, lift);
    return mesh;
}

}  // namespace Bake
