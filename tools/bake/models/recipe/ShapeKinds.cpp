/*
 * Turns an item of a recipe into a shape. `ShapeKind::Of` looks for a key in the item that names a
 * row of `Kinds`, and that row holds a function that builds a mesh and, for three of the shapes,
 * one that builds a solid for blending. These functions take their numbers through the small
 * readers at the top, which fail on the node that holds the bad value, and hand them to the makers
 * of meshes and solids.
 */
#include "bake/models/recipe/ShapeKinds.h"

#include "bake/models/shapes/Revolved.h"
#include "bake/models/shapes/Slabs.h"

namespace Bake {

namespace {

constexpr float BoxRound = 0.06f;
constexpr float ExtrusionRound = 0.04f;

/// From `least` to `most` numbers, filled up with zeros. A lone number counts as a list of one.
std::vector<float> ReadNumbers(const Yaml& node, size_t least, size_t most) {
    std::vector<float> numbers = node.IsList() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
    if (numbers.size() < least || numbers.size() > most)
        node.Fail(fmt::format("expected {} to {} numbers", least, most));
    // Comes after the check, so callers can index up to `most` numbers without asking how many
    // were given: `[1, 2]` read as 2 to 3 numbers becomes 1, 2, 0.
    numbers.resize(most);
    return numbers;
}

template <class Size>
Size ReadSize(const Yaml& node) {
    const Size size = node.As<Size>();
    // One component at or below 0 is enough to fail. `Solid::Ellipsoid` and `MakeFacePatch` divide
    // by sizes read here.
    if (glm::any(glm::lessThanEqual(size, Size{}))) node.Fail("sizes must be above 0");
    return size;
}

Corners ReadCorners(const Yaml& node, size_t least) {
    Corners corners;
    for (const Yaml& corner : node.Items()) {
        const std::vector<float> numbers = ReadNumbers(corner, 2, 3);
        // The third number is the fillet, which stays 0 for a sharp corner.
        corners.push_back({{numbers[0], numbers[1]}, numbers[2]});
    }
    if (corners.size() < least) node.Fail(fmt::format("expected {} points or more", least));
    return corners;
}

Corners ReadOutline(const Yaml& node) {
    if (node.IsList()) return ReadCorners(node, 3);
    node.AllowOnly({"rect", "arch", "circle", "star"});
    if (node["arch"]) return ArchCorners(ReadSize<Vec2>(node["arch"]));
    // A square whose fillets are half its side is a circle: radius .5 gives a 1 by 1 square with
    // roundings that meet in the middle of each edge.
    if (node["circle"]) return RectangleCorners(Vec2(2 * node["circle"].As<float>()), node["circle"].As<float>());
    if (node["star"]) {
        const std::vector<float> star = ReadNumbers(node["star"], 3, 4);
        return StarCorners(star[0], star[1], RoundToInt(star[2]), star[3]);
    }
    const std::vector<float> rect = ReadNumbers(node["rect"], 2, 3);
    return RectangleCorners({rect[0], rect[1]}, rect[2]);
}

// Returns at least one radius. The callers rely on it when they take the front and back, or the
// size less one.
std::vector<float> ReadRadii(const Yaml& item) {
    const Yaml radius = item["radius"];
    if (radius.IsList() && !radius.Items().empty()) return radius.As<std::vector<float>>();
    return {radius.As<float>()};
}

std::vector<Vec3> ReadEnds(const Yaml& item) {
    const auto ends = item["capsule"].As<std::vector<Vec3>>();
    if (ends.size() != 2) item["capsule"].Fail("a capsule has two ends");
    return ends;
}

float ReadRim(const Yaml& item, float radius, float height) {
    // The default stays below half the height, so the upper and lower rims cannot meet. Radius .2
    // and height 1 give the least of .45, .08 and .1, which is .08.
    return item["round"].Or(std::min({height * 0.45f, radius * 0.4f, 0.1f}));
}

Mesh BoxMesh(const Yaml& item, const Fineness& fineness) {
    return MakeBox(ReadSize<Vec3>(item["box"]), item["round"].Or(BoxRound), fineness);
}

Solid BoxSolid(const Yaml& item) { return Solid::Box(ReadSize<Vec3>(item["box"]), item["round"].Or(BoxRound)); }

Mesh SphereMesh(const Yaml& item, const Fineness& fineness) {
    return MakeEllipsoid(ReadSize<Vec3>(item["sphere"]), fineness);
}

Solid SphereSolid(const Yaml& item) { return Solid::Ellipsoid(ReadSize<Vec3>(item["sphere"])); }

Mesh CapsuleMesh(const Yaml& item, const Fineness& fineness) {
    return MakeTube(ReadEnds(item), ReadRadii(item), fineness);
}

Solid CapsuleSolid(const Yaml& item) {
    // Radii between the first and the last are ignored here, while `CapsuleMesh` spreads them all
    // along its length.
    return Solid::Capsule(ReadEnds(item)[0], ReadEnds(item)[1], ReadRadii(item).front(), ReadRadii(item).back());
}

Mesh CylinderMesh(const Yaml& item, const Fineness& fineness) {
    const Vec2 size = ReadSize<Vec2>(item["cylinder"]);
    const float half = size.y / 2, rim = ReadRim(item, size.x, size.y);
    // The profile runs from the bottom of the axis to the top, which puts the normals, to the
    // right of travel, on the outside.
    return MakeLathe({{{0, -half}}, {{size.x, -half}, rim}, {{size.x, half}, rim}, {{0, half}}}, fineness);
}

Mesh ConeMesh(const Yaml& item, const Fineness& fineness) {
    const std::vector<float> numbers = ReadNumbers(item["cone"], 2, 3);
    const float radius = numbers[0], height = numbers[1], rim = ReadRim(item, radius, height);
    // Keeps a little width at the tip for the rim to round: radius 1 and height 2 give a rim of .1
    // and a top of .05.
    const float top = std::max(numbers[2], rim / 2);
    return MakeLathe({{}, {{radius, 0}, rim}, {{top, height}, rim}, {{0, height}}}, fineness);
}

Mesh LatheMesh(const Yaml& item, const Fineness& fineness) {
    return MakeLathe(ReadCorners(item["lathe"], 2), fineness);
}

Mesh TorusMesh(const Yaml& item, const Fineness& fineness) {
    const Vec2 radii = ReadSize<Vec2>(item["torus"]);
    return MakeTorus(radii.x, radii.y, item["arc"].Or(360.0f), fineness);
}

Mesh ExtrusionMesh(const Yaml& item, const Fineness& fineness) {
    return MakeExtrusion(ReadOutline(item["extrude"]), item["depth"].As<float>(), item["round"].Or(ExtrusionRound),
                         fineness);
}

Mesh TubeMesh(const Yaml& item, const Fineness& fineness) {
    const auto points = item["tube"].As<std::vector<Vec3>>();
    if (points.size() < 2) item["tube"].Fail("a tube needs two points or more");
    return MakeTube(points, ReadRadii(item), fineness);
}

Mesh FaceMesh(const Yaml& item, const Fineness& fineness) {
    // Zero radii tell `MakeFacePatch` to build a flat patch.
    const Vec3 radii = item["on"] ? ReadSize<Vec3>(item["on"]) : Vec3{};
    return MakeFacePatch(ReadSize<Vec2>(item["face"]), radii, item["lift"].Or(0.0f), fineness);
}

// The first key of a row is the one searched for, so it must be the shape's name. An item with two
// names gets the earlier row.
const ShapeKind Kinds[] = {
    {{"box", "round"}, BoxMesh, BoxSolid},
    {{"sphere"}, SphereMesh, SphereSolid},
    {{"capsule", "radius"}, CapsuleMesh, CapsuleSolid},
    {{"cylinder", "round"}, CylinderMesh},
    {{"cone", "round"}, ConeMesh},
    {{"lathe"}, LatheMesh},
    {{"torus", "arc"}, TorusMesh},
    {{"extrude", "depth", "round"}, ExtrusionMesh},
    {{"tube", "radius"}, TubeMesh},
    {{"face", "on", "lift"}, FaceMesh},
};

}  // namespace

const ShapeKind* ShapeKind::Of(const Yaml& item) {
    const auto found = std::ranges::find_if(Kinds, [&](const ShapeKind& kind) { return bool(item[kind.keys[0]]); });
    return found == std::end(Kinds) ? nullptr : found;
}

}  // namespace Bake
