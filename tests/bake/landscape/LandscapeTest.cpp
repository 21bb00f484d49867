/*
 * Bakes small YAML landscapes in a scratch folder and checks the meshes, scene JSON and error
 * messages that come out. Tests write their inputs with Put, bake through BakeScene or
 * BakePlainLand, and then read the outputs named in result back from the cache, so a bake must
 * come before any of the reading helpers. Ground heights are measured by tracing rays down onto
 * the baked triangles. The last test needs no bake: it hands a plan and one box straight to
 * GroundShadows.
 */
#include <ranges>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Kinds.h"
#include "bake/frame/Baker.h"
#include "bake/frame/Files.h"
#include "bake/landscape/GroundShadows.h"
#include "bake/models/shapes/Slabs.h"
#include "support/Near.h"

namespace Bake::Landscape {
namespace {

using namespace testing;
using Json = nlohmann::json;

// The water test computes its expected colours from the reds of the two water entries here, 30 and
// 90, so those cannot change alone.
constexpr auto PlainStyle = R"(
colors: {ground: [40A040, 80D080], front: 308030, bed: C0A070, path: F0E0A0, shore: F0D0B0, water: [30A0E0, 90E0F0]}
)";

// Takes three numbers starting at index first, so a flat list of several vectors can be read piece
// by piece. The list must hold at least first + 3 entries.
Vec3 ToVec3(const Json& list, size_t first = 0) { return {list[first], list[first + 1], list[first + 2]}; }

class LandscapeTest : public Test {
protected:
    // The post is 2 tall and centred at y 1, so its foot is at the model's origin. An instance's y
    // can therefore be compared directly with the ground's height.
    LandscapeTest() {
        Put("landscapes/plain.yaml", PlainStyle);
        Put("models/post.yaml", "{box: [.4, 2, .4], at: [0, 1, 0], round: 0, occlusion: false}");
    }

    void Put(const std::string& path, std::string_view text) { WriteFile(folder / ("content/" + path), text); }

    // Overwrites the same scene file and replaces result, while content and cache stay from
    // earlier bakes in the same test. Errors are left in result for the caller to look at.
    void BakeScene(std::string_view yaml) {
        Put("scenes/Land.yaml", yaml);
        result = Baker(Sources({folder / "content"}), cache, AllKinds()).Run();
    }

    /// Bakes a plain landscape, given its keys besides the style and the scene's objects, each as lines of YAML at
    /// the left margin; a scene that does not bake cleanly ends the test.
    void BakePlainLand(std::string_view landscape, std::string_view objects = "[]") {
        // Both blocks are indented by two spaces, which puts the landscape's keys beside zones and
        // the objects' list below its own key.
        BakeScene(fmt::format("landscape:\n  zones: [{{style: plain}}]\n{}objects:\n{}", Indented(landscape),
                              Indented(objects)));
        if (!result.errors.empty()) throw std::runtime_error("the scene did not bake: " + *result.errors.begin());
    }

    static std::string Indented(std::string_view lines) {
        std::string indented;
        // Blank lines are dropped, so a raw string may begin with a line break. "x: 1\nz: 2"
        // becomes two lines with two leading spaces each.
        for (const auto line : std::views::split(lines, '\n')) {
            if (!line.empty()) indented += "  " + std::string(line.begin(), line.end()) + "\n";
        }
        return indented;
    }

    // Throws if the latest bake has no output at that path.
    std::string Baked(const std::string& path) const { return cache.Load(result.outputs.at(path)); }
    Mesh Ground(const std::string& name) const { return ReadTriangles(Baked("models/Land/" + name + ".glb")); }

    // Walks down the scene by names: "Farm/Kite" finds Farm among the top objects, then Kite among
    // its children. The top list is wrapped as the children of a made-up object so that the first
    // step works like the others. Of several children with one name, the first is taken.
    Json Object(const std::filesystem::path& path) const {
        Json object{{"children", Json::parse(Baked("scenes/Land.json"))["objects"]}};
        for (const std::string name : path) {
            const auto isIt = [&](const Json& child) { return child.value("name", "") == name; };
            // An object without children gets a null here, which iterates as empty and so ends in
            // the error below.
            const auto child = std::find_if(object["children"].begin(), object["children"].end(), isIt);
            if (child == object["children"].end()) throw std::runtime_error("there is no " + name);
            // The child lies inside the object being overwritten, so it is copied first.
            object = Json(*child);
        }
        return object;
    }

    // The instances are one flat list with six numbers to a post, of which the first three are its
    // position.
    std::vector<Vec3> Posts(const std::string& piece = "Landscape") const {
        const Json numbers = Object(piece + "/Scenery/post")["components"]["InstancedRenderer"]["instances"];
        std::vector<Vec3> posts;
        for (size_t first = 0; first < numbers.size(); first += 6) posts.push_back(ToVec3(numbers, first));
        return posts;
    }

    /// -100 over a hole.
    static float HeightOf(const Bvh& ground, Vec2 point) {
        // The ray starts at height 100, so ground at height 4 is hit after 96. The small offset
        // moves rays off round coordinates, where corners and edges of triangles tend to lie.
        return 100 - ground.Trace(AtHeight(point + Vec2(0.0013f, 0.0007f), 100), Axis::Down, 200);
    }

    // The folder must be declared before the cache, which is built from its path and is destroyed
    // before it.
    ScratchFolder folder;
    Cache cache{folder / "cache"};
    BakeResult result;
};

TEST_F(LandscapeTest, TheBedLiesUnderEveryBranchButNotUnderABridge) {
    // The second and third lines both start where the first ends, at [28, 1, 0], which makes a
    // fork. The hill added below stands close to both branches, so the bed has to hold its height
    // against it.
    const std::string lines[] = {"[[0, 0, 0], [14, 4, 0], [28, 1, 0]]", "[[28, 1, 0], [52, 0, 0]]",
                                 "[[28, 1, 0], [38, 1, 5], [52, 0, 10]]"};
    BakePlainLand(R"(
x: [0, 72]
z: [-8, 16]
hills: [{top: [48, 3, 6], radius: [6, 6]}]
water: [{line: [[58, -10], [58, 20]], width: 4, y: -1}])",
                  fmt::format(R"(
- {{name: Hill, rails: {}}}
- {{rails: {}}}
- {{rails: {}}}
- {{rails: {{points: [[52, 0, 0], [64, 0, 0]], bridge: true}}}})",
                              lines[0], lines[1], lines[2]));

    // Both models are held to the same heights, solid0 with three times the tolerance.
    for (const auto& [model, tolerance] : {std::pair("ground0", 0.05f), {"solid0", 0.15f}}) {
        const Bvh ground(Ground(model));
        for (const std::string& line : lines) {
            const Spline curve = RailLine::Read(Yaml::Parse(line)).curve;
            for (float t = 0.01f; t < 1; t += 0.01f) {
                const Vec3 rails = curve.EvaluatePosition(t);
                ASSERT_NEAR(HeightOf(ground, OnMap(rails)), rails.y - 0.2f, tolerance) << model << line << t;
            }
        }
        // The bridge runs from x 52 to 64 at height 0 and the water crosses below it at x 58. A
        // bed under the bridge would give -0.2 instead of the water's -1.
        EXPECT_NEAR(HeightOf(ground, {58, 0}), -1, tolerance);
    }
    // The node of the line's middle point sits 0.2 above the rails, at 4.2. It is turned along x
    // with no tilt, although its neighbours lie at heights 0 and 1.
    const Json summit = Object("Hill/Nodes/Node1");
    EXPECT_EQ(ToVec3(summit["position"]), Vec3(14, 4.2f, 0));
    EXPECT_EQ(ToVec3(summit["rotation"]), Vec3(0, 90, 0));
}

TEST_F(LandscapeTest, SceneryStandsOnTheGroundAndKeepsOffWhatIsInUse) {
    BakePlainLand(R"(
x: [0, 40]
z: [-8, 24]
hills: [{top: [30, 2, 14], radius: [8, 8]}]
pads: [{at: [6, 6], size: 6, y: 1}]
water: [{at: [18, 8], size: 6}]
scatter: [{models: [post], z: [-7, 22], every: 0.2, clump: [1, 3]}])",
                  R"(
- {rails: [[0, 0, 0], [40, 0, 0]]}
- name: Farm
  position: [28, 5, 14]
  children: [{name: Kite, position: [2, 1, 0], onGround: true}])");

    const Bvh ground(Ground("ground0"));
    // Without a minimum count the loop below would pass on an empty list.
    EXPECT_GT(Posts().size(), 150u);
    for (const Vec3& post : Posts()) {
        EXPECT_NEAR(post.y, HeightOf(ground, OnMap(post)), 0.08f);
        // The rails run along z 0, so a post's distance from them is just the size of its z.
        EXPECT_GT(std::abs(post.z), RailLine::BedHalfWidth);
        // A pad or pond of size 6 reaches 3 to each side of its centre.
        EXPECT_GT(Distance(OnMap(post), Vec2(6, 6)), 3);
        EXPECT_GT(Distance(OnMap(post), Vec2(18, 8)), 3);
    }
    EXPECT_NEAR(HeightOf(ground, {7, 7}), 1, 0.02f);
    // The hill's top at 2 plus the Kite's own y of 1 puts it at 3 in the world. Farm stands at 5,
    // so the local height is 2 + 1 - 5 = -2.
    EXPECT_NEAR(Object("Farm/Kite")["position"][1], 2 + 1 - 5, 0.01f);
}

// Marks painted on a yard, and a bar across one of them, keep the straight edges of their outlines.
TEST_F(LandscapeTest, PaintOnPaintHasCleanEdges) {
    BakePlainLand(R"(
x: [0, 16]
z: [-8, 8]
paths:
  - {at: [8, -3], size: [14, 5], round: 0.5, color: 806040}
  - {line: [[2, -4.6], [14, -4.6]], width: 0.2, color: FFFFFF}
  - {line: [[2, -2.3], [14, -1.7]], width: 0.24, color: 0000FF}
  - {line: [[9, -2.8], [9, -1.2]], width: 0.3, color: FF0000})");

    // A painted line as a strip with round ends. DistanceTo is negative inside it, zero on its
    // outline and positive outside.
    struct Mark {
        Vec3 color;
        Vec2 from, to;
        float halfWidth;
        float DistanceTo(Vec2 point) const {
            // Clamping to the ends of the line makes the distance beyond them run to the end
            // point, which gives the round caps.
            const float along = Clamp(Dot(point - from, Normalized(to - from)), 0.0f, Distance(from, to));
            return Distance(point, from + along * Normalized(to - from)) - halfWidth;
        }
    };
    const Mark white{Vec3(1), {2, -4.6f}, {14, -4.6f}, 0.1f};
    const Mark blue{Vec3(0, 0, 1), {2, -2.3f}, {14, -1.7f}, 0.12f};
    const Mark red{Vec3(1, 0, 0), {9, -2.8f}, {9, -1.2f}, 0.15f};
    const Mesh ground = Ground("ground0");
    for (const Mark& mark : {white, blue, red}) {
        float area = 0;
        for (size_t i = 0; i < ground.indices.size(); i += 3) {
            const MeshVertex* corners[] = {&ground.vertices[ground.indices[i]], &ground.vertices[ground.indices[i + 1]],
                                           &ground.vertices[ground.indices[i + 2]]};
            // Only triangles with the mark's colour at all three corners count. Where colours
            // blended across an edge, area would go missing and the sum below would fall short.
            if (!std::ranges::all_of(corners, [&](auto* each) { return Distance(each->color, mark.color) < 0.01f; }))
                continue;
            for (const MeshVertex* corner : corners) {
                ASSERT_LT(mark.DistanceTo(OnMap(corner->position)), 0.02f) << PrintToString(corner->position);
            }
            // Half the length of the cross product of two sides is the triangle's area.
            area += Length(Cross(corners[1]->position - corners[0]->position,
                                 corners[2]->position - corners[0]->position)) /
                    2;
        }
        const float length = Distance(mark.from, mark.to);
        const float crossed = &mark == &blue ? 2 * red.halfWidth * 2 * blue.halfWidth : 0;
        // A straight strip plus two half discs. White gives 12 * 0.2 + Pi * 0.01, about 2.43, and
        // may be off by 4% of the strip.
        EXPECT_NEAR(area, length * 2 * mark.halfWidth + Pi * mark.halfWidth * mark.halfWidth - crossed,
                    0.04f * length * 2 * mark.halfWidth)
            << PrintToString(mark.color);
    }
}

TEST_F(LandscapeTest, WaterDeepensAsFarOutAsItSays) {
    BakePlainLand(R"(
x: [0, 48]
z: [-8, 20]
water: [{at: [12, 10], size: [16, 12], round: 0}, {at: [36, 10], size: [16, 12], round: 0, deepens: 6}])",
                  "- {rails: [[0, 0, -6], [48, 0, -6]]}");

    // The redness of the albedo nearest to a point, which tells the ramp's dark (30) from its light (90).
    const Mesh ground = Ground("ground0");
    const auto rednessAt = [&](Vec2 point) {
        const auto nearest = std::ranges::min_element(
            ground.vertices, {}, [&](const MeshVertex& vertex) { return Distance(OnMap(vertex.position), point); });
        return nearest->color.r;
    };
    // Squaring stands in for the step from the written colour to the linear one in the vertices:
    // 0x30 / 255 is 0.188, squared 0.035.
    const float dark = 0x30 / 255.0f * (0x30 / 255.0f);
    // The first pond does not say how it deepens, and its middle is expected to be fully dark.
    EXPECT_NEAR(rednessAt({12, 10}), dark, 0.01f);
    // Six in from every edge: a share of 1/e of the light is left.
    const float share = std::exp(-1.0f);
    // The light and dark are mixed before squaring: 0.188 + 0.368 * 0.376 is about 0.327, squared
    // about 0.107.
    const float middle = std::pow(0x30 / 255.0f + share * (0x90 - 0x30) / 255.0f, 2.0f);
    EXPECT_NEAR(rednessAt({36, 10}), middle, 0.03f);
}

TEST_F(LandscapeTest, TheSegmentsOfALoopFitInEitherOrder) {
    // The loop is 80 long in two segments of 40. The hill at x 78 reaches 9 to each side and so
    // spills over the loop's end onto its start, which makes the seam uneven and worth comparing.
    BakePlainLand(R"(
loop: 2
z: [-8, 48]
hills: [{top: [78, 2, 20], radius: [9, 9]}]
props: [{model: post, at: [83, 4]}, {model: post, at: [45, 4]}])");
    // A prop at x 83 lies past the loop's end and comes round to 3 in the first segment. The one
    // at 45 is 5 into the second.
    EXPECT_THAT(Posts("Landscape/Segment0"), ElementsAre(Vec3(3, 0, 4)));
    EXPECT_THAT(Posts("Landscape/Segment1"), ElementsAre(Vec3(5, 0, 4)));

    const auto edge = [&](const std::string& model, float x) {
        std::map<float, float> heights;
        for (const MeshVertex& vertex : Ground(model).vertices) {
            // Exact equality picks only vertices lying right on the edge. Heights are rounded to
            // hundredths so that tiny differences between the segments do not count.
            if (vertex.position.x == x) heights[vertex.position.z] = Round(vertex.position.y * 100);
        }
        return heights;
    };
    // Two empty edges would be equal too, so there must be vertices to compare.
    EXPECT_GT(edge("ground0", 0).size(), 12u);
    // Each segment's end is matched with the other's start, so they fit whichever comes first.
    EXPECT_EQ(edge("ground1", 40), edge("ground0", 0));
    EXPECT_EQ(edge("ground0", 40), edge("ground1", 0));
}

TEST_F(LandscapeTest, AMovedStillObjectOrAChangedStyleIsBakedAgain) {
    // What outputs holds for a path is the key that the cache loads by, so a different key shows
    // that the ground was baked anew.
    const auto groundWithPostAt = [&](int x) {
        BakePlainLand("x: [0, 16]\nz: [0, 8]",
                      fmt::format("[{{model: post, position: [{}, 0, 4], castsShadow: true}}]", x));
        return result.outputs.at("models/Land/ground0.glb");
    };
    const std::string first = groundWithPostAt(5);
    EXPECT_NE(groundWithPostAt(9), first);
    // The post goes back to 5 afterwards, so the style is all that differs from the first bake.
    Put("landscapes/plain.yaml", std::string(PlainStyle) + "scatter: [{models: [post], z: 2, every: 4}]");
    EXPECT_NE(groundWithPostAt(5), first);
}

TEST_F(LandscapeTest, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"landscape:\n  x: [0, 8]\n  zones: [{style: moon}]", "Land.yaml:3: there is no landscapes/moon.yaml"},
        {"landscape:\n  zones: [{style: plain}]", "Land.yaml:1: a landscape without rails needs 'x'"},
        {"landscape:\n  x: [0, 8]\n  zones: [{style: plain}]\n  scatter: [{models: [yak], z: 1, every: 1}]",
         "Land.yaml:4: there is no model 'yak'"},
        {"landscape:\n  x: [0, 8]\n  zones: [{style: plain}]\n  props: [{model: yak, at: [1, 1]}]",
         "Land.yaml:4: there is no model 'yak'"},
        {"landscape:\n  x: [0, 8]\n  zones: [{style: plain}]\n  paths: [{at: [4, 4], size: 2, colors: [806040]}]",
         "Land.yaml:4: expected a dark and a light colour"},
        {"objects:\n  - {rails: [[0, 0, 0]]}", "Land.yaml:2: rails need two points"},
        {"objects:\n  - {position: [1, 0, 0], rails: [[0, 0, 0], [9, 0, 0]]}",
         "Land.yaml:2: an object with rails must"},
    };
    for (const auto& [yaml, message] : cases) {
        BakeScene(yaml);
        // Exactly one error is expected, so a mistake must not set off further messages.
        EXPECT_THAT(result.errors, ElementsAre(HasSubstr(message)));
    }
}

TEST(GroundShadowsTest, FallAwayFromTheSunAndRoundALoopsEnd) {
    const Mesh box = MakeBox(Vec3(1), 0, {});
    const ModelShape shape{box.GetBounds(), Bvh(box)};
    // The sun stands at 45 degrees on the +x side. The box, doubled in size and resting on the
    // ground, fills x 0 to 2 and throws its shadow towards -x, from 0 to -2, which on this loop is
    // 40 down to 38.
    const LandscapePlan plan{.extent = {.right = 40, .isLoop = true}, .towardSun = Normalized(Vec3(1, 1, 0))};
    const GroundShadows shadows(plan, {{&shape, ComposeMatrix({1, 1, 0}, FromEuler(0, 90, 0), Vec3(2))}});
    const auto sampleAt = [&](float x) {
        GroundSample sample{.position = {x, 0, 0}, .normal = Axis::Up};
        shadows.Darken(sample);
        return sample;
    };
    EXPECT_EQ(sampleAt(39).sun, 0);
    // Just beyond the sunny side: full sun, but the box's wall hides part of the sky.
    EXPECT_EQ(sampleAt(2.2f).sun, 1);
    EXPECT_LT(sampleAt(2.2f).openness, 0.8f);
    EXPECT_EQ(sampleAt(20).openness, 1);
}

}  // namespace
}  // namespace Bake::Landscape
