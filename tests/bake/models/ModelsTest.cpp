/*
 * Builds models from short YAML recipes and checks their volume, parts, colours, shading, written
 * file and error messages. Build answers the recipe book's lookups from strings in memory, so a
 * recipe can use a second one without any files. Tests of the geometry take a mesh from Casters or
 * from the first surface and measure it with VolumeOf or Nearest. Sizes are chosen so that the
 * expected numbers follow from simple geometry.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "bake/models/Models.h"
#include "bake/models/mesh/GlbWriter.h"
#include "bake/models/mesh/Occlusion.h"

namespace Bake {
namespace {

Model Build(const std::string& recipe, const std::string& other = "") {
    // The recipe answers to the name main and the second text to other. Any other file, and any
    // colour but red and blue, is unknown, which the test of mistakes relies on.
    RecipeBook book(
        [&](const std::string& path) -> std::optional<std::string> {
            if (path == "models/main.yaml") return recipe;
            return path == "models/other.yaml" ? std::optional(other) : std::nullopt;
        },
        [](const std::string& name) -> std::optional<std::string> {
            if (name == "red") return "#FF0000";
            return name == "blue" ? std::optional("#0000FF") : std::nullopt;
        });
    return BuildModel(book, "main");
}

/// Right only for a closed mesh whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. What lies
    // outside the mesh cancels out, so it may stand anywhere, and a mesh facing inwards comes out
    // negative.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

// Returns a reference into the mesh, which must outlive it and must not be empty.
const MeshVertex& Nearest(const Mesh& mesh, Vec3 point) {
    return *std::ranges::min_element(mesh.vertices, {},
                                     [&](const MeshVertex& v) { return Distance(v.position, point); });
}

// Works for two and three coordinates alike. The limit is on the whole distance, not on each
// coordinate.
MATCHER_P(IsAbout, expected, "") { return Distance(arg, expected) < 0.02f; }

TEST(Models, EveryShapeIsClosedAndFacesOutwardsEvenWhenMirrored) {
    constexpr float Ball = 4 * Pi / 3;
    // The volumes follow from geometry. The stretched sphere keeps that of a unit ball, as 1 * 2 *
    // .5 is 1. The half torus is 3 * Pi * Pi plus a ball for its two round ends. The L shape is a
    // square of 4 less a corner of 1. The blend loses its upper half to a box that starts at y 0.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3], round: 0", 6},
        {"box: 2, round: 1", Ball},
        {"box: [2, 1, 2], round: 0, bend: [.3, .1]", 4},
        {"sphere: [1, 2, .5]", Ball},
        {"capsule: [[0, 0, 0], [0, 2, 0]], radius: 1", Ball + 2 * Pi},
        {"cylinder: [1, 2], round: 0, axis: -x", 2 * Pi},
        {"cone: [1, 3], round: 0", Pi},
        {"lathe: [[0, -1], [1, -1, 1], [1, 1, 1], [0, 1]]", Ball},
        {"torus: [2, 1]", 4 * Pi * Pi},
        {"torus: [3, 1], arc: 180", 3 * Pi * Pi + Ball},
        {"tube: [[0, 0, 0], [2, 0, 0], [4, 0, 0]], radius: 1", Ball + 4 * Pi},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1, round: .03", 3},
        {"extrude: {circle: 1}, depth: 2, round: 0", 2 * Pi},
        {"blend: [{sphere: 1}, {box: 4, at: [0, 2, 0], cut: true}], smooth: .01", Ball / 2},
    };
    for (const auto& [shape, volume] : cases) {
        // A scale of -1 turns the winding of the triangles round. Unless that is undone, the
        // volume comes out negative.
        const Mesh mesh =
            Build(fmt::format("{{{}, at: [5, 6, 7], scale: [-1, 1, 1], occlusion: false}}", shape)).Casters();
        // The tolerance is a share of the volume because flat triangles only come close to a round
        // shape.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.04f) << shape;
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const MeshVertex& v) {
            return std::abs(Length(v.normal) - 1) < 1e-3f;
        })) << shape;
    }
}

TEST(Models, CopiesAreNamedAndPlacedAndMirroredPartsKeepAProperRotation) {
    const Model model = Build(R"(
        occlusion: false
        shapes:
          - {part: Ear$side, sphere: .1, at: [1, 2, 3], turn: [0, 30, 0], mirror: x}
          - {part: Sail$i, at: [0, 0, 1+$i*2], repeat: 2, around: y, spread: 180, if: $i>0})");
    // Sail is repeated as 0 and 1, but its condition drops 0, so it adds a single part. Each ear
    // is a part of its own, the mirrored one after the first.
    ASSERT_EQ(model.parts.size(), 4u);
    EXPECT_EQ(model.parts[2].name, "EarLeft");
    EXPECT_THAT(model.parts[2].position, IsAbout(Vec3(-1, 2, 3)));
    // Mirroring across x turns 30 degrees about y into -30, with no negative scale left in the
    // rotation.
    EXPECT_LT(Angle(model.parts[2].rotation, FromEuler(0, -30, 0)), 0.1f);
    EXPECT_EQ(model.parts[3].name, "Sail1");
    // Two copies over 180 degrees are 90 apart. Copy 1 starts at z 1 + 1 * 2 = 3 and its quarter
    // turn about y carries it to x 3.
    EXPECT_THAT(model.parts[3].position, IsAbout(Vec3(3, 0, 0)));
}

TEST(Models, AVariantChangesParametersAndColoursAndKeepsTheBudget) {
    // The height becomes 4, and half, which is worked out from it, becomes 2 instead of .5. Red is
    // swapped for green, while the top stays blue at half strength.
    const Model model = Build("{use: other, with: {height: 2+2}, recolor: {red: 00FF00}}", R"(
        params: {height: 1, half: $height/2, top: blue}
        budget: 200
        color: [red, $top*.5]
        shapes: [{sphere: [1, $half, 1], at: [0, $half, 0]}])");
    const Mesh mesh = model.Casters();
    // The lower bound makes sure that the budget is put to use, not merely kept.
    EXPECT_THAT(mesh.TriangleCount(), testing::AllOf(testing::Le(200u), testing::Ge(140u)));
    // A radius of 2 around a centre at height 2 puts the top at 4.
    EXPECT_NEAR(mesh.GetBounds().max.y, 4, 1e-3);
    EXPECT_THAT(Nearest(mesh, {}).color, IsAbout(Vec3(0, 1, 0)));
    EXPECT_THAT(Nearest(mesh, {0, 4, 0}).color, IsAbout(Vec3(0, 0, 0.5f)));
}

TEST(Models, OnlyWhatItsOwnPartEnclosesIsDropped) {
    // Counts the first surface only, which holds the inner shape and none of the outer one's
    // triangles.
    const auto innerTriangles = [](const char* inner, const char* outer) {
        return Build(fmt::format("{{occlusion: false, shapes: [{{{}}}, {{{}}}]}}", inner, outer))
            .surfaces[0]
            .mesh.TriangleCount();
    };
    // The second sphere is the smaller one here and hides nothing, which gives the full count to
    // compare with.
    const size_t all = innerTriangles("sphere: .2", "sphere: .1");
    EXPECT_EQ(innerTriangles("sphere: .2", "box: 1"), 0u);
    // Pea is a part of its own while the box is not in it, so the sphere stays even though it is
    // enclosed.
    EXPECT_EQ(innerTriangles("sphere: .2, part: Pea", "box: 1"), all);
    EXPECT_EQ(innerTriangles("sphere: .2", "lathe: [[0, -.5], [.5, -.5], [.5, .5]]"), all) << "in an open cup";
}

TEST(Models, TheFloorAndOtherShapesShadeAllButAPartThatIsAlone) {
    // The ball's lowest point is .05 above the floor, and the slab's near side at x .6 is .1 from
    // the ball's side. The points tested are the far upper side, the bottom, and the side next to
    // the slab.
    const auto openness = [](const char* keys, Vec3 point) {
        const Model model =
            Build(fmt::format("{{sides: 10, shapes: [{{sphere: .5, at: [0, .55, 0], {}}}, "
                              "{{box: [.2, 4, 4], at: [.7, 2, 0], step: 4}}]}}",
                              keys));
        return Nearest(model.surfaces[0].mesh, point).openness;
    };
    EXPECT_GT(openness("part: Ball", {-0.4f, 1, 0}), 0.95f);
    EXPECT_LT(openness("part: Ball", {0, 0, 0}), 0.2f);
    EXPECT_LT(openness("part: Ball", {0.5f, 0.6f, 0}), 0.2f);
    // The same side, a little lower, is fully open once the ball is marked as alone.
    EXPECT_GT(openness("part: Ball, alone: true", {0.5f, 0.3f, 0}), 0.99f);
}

TEST(Models, ASunShadowIsSoftAtItsEdge) {
    const Bvh roof(Build("{box: [2, .1, 2], at: [0, 3, 0], occlusion: false}").Casters());
    // The roof covers x -1 to 1 and the sun is straight above: the middle is dark, the point below
    // the edge gets about half the light, and a point 1 further out gets all of it.
    EXPECT_EQ(SunVisibility(roof, {}, Axis::Up, Axis::Up), 0);
    EXPECT_NEAR(SunVisibility(roof, {1, 0, 0}, Axis::Up, Axis::Up), 0.5f, 0.15f);
    EXPECT_EQ(SunVisibility(roof, {2, 0, 0}, Axis::Up, Axis::Up), 1);
}

TEST(Models, APictureReadsLeftToRightFromTheFront) {
    const Mesh mesh = Build("{sphere: 1, sides: 40, project: 2, picture: smile, occlusion: false}").Casters();
    // Seen from the front, +x is on the left. The picture is 2 wide, so x .5 gives u .5 - .25 =
    // .25, and v likewise counts down from the top.
    const MeshVertex& upperLeft = Nearest(mesh, {0.5f, 0.5f, 0.7f});
    EXPECT_THAT(upperLeft.uv, IsAbout(0.5f - Vec2(upperLeft.position) / 2.0f));
    // A picture projected straight through the ball would show its centre here as well. The back
    // must land near the picture's border or beyond.
    const Vec2 behind = Nearest(mesh, Axis::Back).uv;
    EXPECT_GT(Distance(behind, Vec2(0.5f)), 0.48f);
}

TEST(Models, TheFileHoldsMirroredPartsInTheirParentsFrameAndRepeatsExactly) {
    const char* recipe = R"(
        {part: Arm, at: [1, 0, 0], turn: [0, 90, 0], sides: 6, shapes: [
          {part: Hand, at: [2, 0, 0], shapes: [{sphere: 1, at: [3, rand(), 0], picture: palm}]}]})";
    const std::string bytes = WriteGlb(Build(recipe));
    // The recipe calls rand(), so equal bytes show that it gives the same numbers on every build.
    EXPECT_EQ(bytes, WriteGlb(Build(recipe)));

    tinygltf::Model file;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                          reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        << error;
    const tinygltf::Node& arm = file.nodes.at(file.nodes[0].children.at(0));
    const tinygltf::Node& hand = file.nodes.at(arm.children.at(0));
    // The file's x axis points the other way, so the turn of 90 degrees about y becomes -90, whose
    // quaternion has y = -sin(45 degrees).
    EXPECT_NEAR(arm.rotation[1], -std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(hand.translation[0], -2, 1e-4);
    const tinygltf::Primitive& primitive = file.meshes.at(hand.mesh).primitives.at(0);
    // In the hand's own frame the ball spans x 2 to 4, mirrored -4 to -2, so the maximum is -2.
    // With only six sides the ball is coarse, hence the wide tolerance.
    EXPECT_NEAR(file.accessors[primitive.attributes.at("POSITION")].maxValues.at(0), -2, 0.15);
    EXPECT_EQ(file.materials.at(primitive.material).extras.Get("picture").Get<std::string>(), "palm");
}

TEST(Models, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"sphere: 1, colour: red", "colour"},
        {"sphere: 1, color: mauve", "mauve"},
        {"sphere: $size", "$size"},
        {"sphere: 1/0", "number"},
        {"sphere: -1", "above 0"},
        {"sphere: 1, depth: 1", "depth"},
        {"lathe: [[1, 1], [1, 1]]", "no surface"},
        {"use: nothing", "nothing"},
        {"use: main", "uses itself"},
        {"use: other, with: {size: 1}", "size"},
        {"part: Ear, mirror: x", "two parts"},
        {"blend: [{torus: [1, 1]}]", "blended"},
    };
    for (const auto& [item, complaint] : cases) {
        // The item stands on the second line of the recipe, which is the line each message must
        // name. The other recipe has no parameters, so giving it a size is a mistake.
        EXPECT_THAT([&] { Build(fmt::format("shapes:\n  - {{{}}}", item), "sphere: 1"); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr("models/main.yaml:2: "), testing::HasSubstr(complaint))))
            << item;
    }
}

}  // namespace
}  // namespace Bake
