/*
 * Melts solids into one mesh. `Field` folds the distances and colours of the solids into a single
 * signed distance, `SurfaceNet` samples it on a grid and lays a skin where the sign changes, and
 * `MakeBlend` then simplifies the result to the number of triangles asked for. The order of the
 * solids matters, because a cut works on the sum of those before it. The grid is sized from the
 * bounds of the solids, so these must enclose the shape.
 */
#include "bake/models/shapes/Blend.h"

namespace Bake {

namespace {

/// The solids melted together.
class Field {
public:
    // `Sample` divides by the smoothing, so it must stay above 0.
    Field(std::span<const Solid> solids, float smoothing) : solids(solids), smoothing(std::max(smoothing, 1e-3f)) {}

    float DistanceAt(Vec3 point) const { return Sample(point).w; }
    Vec3 ColorAt(Vec3 point) const { return Sample(point); }

    Vec3 NormalAt(Vec3 point, float span) const {
        const auto slope = [&](Vec3 axis) { return DistanceAt(point + axis * span) - DistanceAt(point - axis * span); };
        // Differences across the point on each axis give the slope of the distance, which points
        // outward. Where they cancel out there is no direction, and up stands in.
        const Vec3 normal = Normalized(Vec3(slope(Axis::Right), slope(Axis::Up), slope(Axis::Forward)) / span);
        return normal == Vec3{} ? Axis::Up : normal;
    }

    Bounds GetBounds() const {
        Bounds bounds = Bounds::Empty();
        for (const Solid& solid : solids) {
            // A cut takes matter away, so it cannot widen the bounds.
            if (!solid.isCut) bounds.Encapsulate(solid.bounds);
        }
        return {bounds.min - smoothing, bounds.max + smoothing};
    }

private:
    /// Colour, then distance.
    Vec4 Sample(Vec3 point) const {
        Vec3 color;
        float distance = 1e6f;
        for (const Solid& solid : solids) {
            const float sign = solid.isCut ? -1 : 1;
            const float own = solid.distance(point);
            const float lead = (sign * distance - own) / smoothing;
            const float overlap = std::max(1 - std::abs(lead), 0.0f);
            // The nearer distance wins, less a fillet that is deepest where both are equal: two
            // solids .1 away with smoothing .2 give .1 - .2 / 4 = .05. For a cut both signs flip,
            // which turns the minimum into a maximum against the solid's inverse.
            distance = sign * (std::min(sign * distance, own) - overlap * overlap * smoothing / 4);
            color = Lerp(color, solid.color, 0.5f + lead);
        }
        return {color, distance};
    }

    std::span<const Solid> solids;
    float smoothing;
};

/// Meshes a field with one vertex in each grid cell that the surface passes through.
class SurfaceNet {
public:
    SurfaceNet(const Field& field, float cellCount) : field(field) {
        const Bounds bounds = field.GetBounds();
        // Cubes of equal volume: 8 units of volume in 64,000 cells make cells .05 wide.
        cell = std::cbrt(bounds.Size().x * bounds.Size().y * bounds.Size().z / cellCount);
        origin = bounds.min - cell;
        // With the origin one cell back, this leaves a layer of points outside the bounds on each
        // side, so the skin closes and `point - back` stays in the grid.
        size = IntVec3(bounds.Size() / cell) + 4;
        // All signs must be known before the second pass compares neighbours. Points are visited
        // in the order of `IndexOf`, so appending puts each at its index.
        ForEachPoint([&](IntVec3 point) { isInside.push_back(field.DistanceAt(origin + Vec3(point) * cell) < 0); });
        ForEachPoint([&](IntVec3 point) {
            for (int axis = 0; axis < 3; ++axis) AddQuadIfCrossed(point, axis);
        });
    }

    Mesh mesh;

private:
    void ForEachPoint(const auto& visit) const {
        for (int i = 0; i < size.x * size.y * size.z; ++i)
            visit(IntVec3(i % size.x, i / size.x % size.y, i / size.x / size.y));
    }

    int IndexOf(IntVec3 point) const { return point.x + size.x * (point.y + size.y * point.z); }

    /// Joins the four cells round the grid edge that leaves `point` along `axis`.
    void AddQuadIfCrossed(IntVec3 point, int axis) {
        IntVec3 along, u, v;
        along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        if (point[axis] + 1 == size[axis] || isInside[IndexOf(point)] == isInside[IndexOf(point + along)]) return;
        // Flips the winding, so that the quad faces outward whichever end of the edge is inside.
        if (!isInside[IndexOf(point)]) std::swap(u, v);
        for (const IntVec3& back : {IntVec3{}, u, u + v, IntVec3{}, u + v, v})
            mesh.indices.push_back(VertexIn(point - back));
    }

    uint32_t VertexIn(IntVec3 point) {
        const auto [entry, isNew] = vertexOfCell.try_emplace(IndexOf(point), mesh.vertices.size());
        if (!isNew) return entry->second;
        Vec3 position = origin + (Vec3(point) + 0.5f) * cell;
        // Starts at the middle of the cell and walks to the surface by the distance left, which is
        // only an estimate in a blend, hence several steps.
        for (int step = 0; step < 3; ++step)
            position -= field.NormalAt(position, cell / 4) * field.DistanceAt(position);
        mesh.vertices.push_back({position, field.NormalAt(position, cell), field.ColorAt(position)});
        return entry->second;
    }

    const Field& field;
    float cell = 0;
    Vec3 origin;
    IntVec3 size;
    std::vector<bool> isInside;
    std::unordered_map<int, uint32_t> vertexOfCell;
};

}  // namespace

Solid Solid::Ellipsoid(Vec3 radii) {
    const auto distance = [=](Vec3 point) {
        const float reach = Length(point / radii);
        // Scaling by the slope makes the estimate fit the units: radii 2, 1, 1 and a point at x =
        // 4 give 2 * 1 / 1 = 2. The centre has no slope and gets a fixed depth.
        return reach > TinyLength ? reach * (reach - 1) / Length(point / (radii * radii)) : -radii.x;
    };
    return {distance, {-radii, radii}};
}

Solid Solid::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const auto distance = [=](Vec3 point) {
        const float t = Dot(point - from, to - from) / std::max(SqrDistance(from, to), TinyLength);
        return Distance(point, Lerp(from, to, t)) - Lerp(fromRadius, toRadius, t);
    };
    return {distance, {glm::min(from - fromRadius, to - toRadius), glm::max(from + fromRadius, to + toRadius)}};
}

Solid Solid::Box(Vec3 size, float round) {
    const auto distance = [=](Vec3 point) {
        // Measures to a box shrunk by `round`, which is taken off again at the end, so the rounded
        // box keeps its full size.
        const Vec3 beyond = glm::abs(point) - size / 2.0f + round;
        return Length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - round;
    };
    return {distance, Bounds::FromCenter({}, size)};
}

void Solid::Transform(const Mat4& matrix) {
    // The smallest scale keeps an uneven stretch from overstating the distance.
    const float scale = std::min({Length(matrix[0]), Length(matrix[1]), Length(matrix[2])});
    distance = [scale, inverse = InverseAffine(matrix), local = std::move(distance)](Vec3 point) {
        return local(TransformPoint(inverse, point)) * scale;
    };
    bounds = bounds.Transformed(matrix);
}

Mesh MakeBlend(std::span<const Solid> solids, float smoothing, size_t triangles) {
    // Also true for no solids at all, which would leave the bounds empty.
    if (std::ranges::all_of(solids, &Solid::isCut)) return {};
    const Field field(solids, smoothing);
    Mesh mesh = SurfaceNet(field, Clamp(100.0f * triangles, 30'000, 400'000)).mesh;
    mesh.Simplify(triangles);
    return mesh;
}

}  // namespace Bake
