/*
 * Checks what a track segment builds and what it answers: its sleepers and meshes, the closest
 * points on it, distances across joints, its highlight and its fit to the ground. Most tests lay
 * straight segments, whose lengths make the expected numbers easy to work out; the ground test
 * writes its own scene to set more fields. After a node or the ground has been moved,
 * `UpdateRails` has to run before the result is measured.
 */
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/GameTest.h"
#include "support/Track.h"

namespace {

using RailsTest = GameTest;

// The child must exist and carry a MeshRenderer that has a mesh.
const MeshData& MeshOf(const SceneComponent& rails, std::string_view child) {
    return rails.GetTransform().Find(child)->GetComponent<MeshRenderer>()->mesh->Data();
}

TEST_F(RailsTest, AStraightOfTenIsBuiltToMeasureAndRebuiltInPlace) {
    const auto rails = LayStraight({}, {10, 0, 0});
    const Transform& sleepers = *rails->GetTransform().Find("Sleepers");
    EXPECT_EQ(rails->Length(), 10);
    EXPECT_EQ(rails->Points().size(), 11U);
    // One sleeper per unit with both ends included, so a length of 10 gives 11, and the one at
    // index 3 lies at x = 3.
    EXPECT_EQ(sleepers.ChildCount(), 11);
    // The wide tolerance lets a sleeper lie slightly off its even place.
    EXPECT_THAT(sleepers.Child(3).Position(), IsNear(Vec3(3, -0.14f, 0), 0.151f));
    EXPECT_EQ(MeshOf(*rails, "RailMesh").vertices.size(), 168U);
    EXPECT_EQ(MeshOf(*rails, "RailMesh").indices.size(), 960U);
    EXPECT_GT(MeshOf(*rails, "RailMesh").vertices[9].normal.y, 0) << "the tubes face outwards";

    const Ref<Transform> kept = sleepers.Child(0);
    rails->GetTransform().Find("Nodes")->Child(1).SetPosition({4.2f, 0, 0});
    rails->UpdateRails(false);
    // Six sleepers make five gaps over a length of 4.2, so the count is rounded up.
    EXPECT_EQ(sleepers.ChildCount(), 6);
    // The first sleeper is still the same object: a rebuild keeps those it can use instead of
    // making new ones.
    EXPECT_EQ(kept, &sleepers.Child(0));
}

TEST_F(RailsTest, ClosestPointsRunPastTheEnds) {
    const auto rails = LayStraight({}, {10, 0, 0}), twin = LayStraight({}, {10, 0, 0}),
               dot = LayStraight(Vec3(50), Vec3(50));
    // Pairs of a position along x and the expected `t`. At -2 on a length of 10, `t` runs on to
    // -0.2 while the point stays at the start, x = 0. At 10 the point is the end itself and `t` is
    // 1.1.
    for (const auto& [x, t] : {std::pair(-2.0f, -0.2f), {4.5f, 0.45f}, {10.0f, 1.1f}}) {
        // The list also holds a segment without length, a null and an exact twin. The null must be
        // passed over, and of two equally close segments the earlier one wins.
        const RailPoint found = TrainRails::ClosestPointInRails(RailList{dot, rails, nullptr, twin}, {x, 0, 3});
        EXPECT_EQ(found.rails, rails);
        EXPECT_NEAR(found.t, t, 1e-4);
        EXPECT_THAT(found.point, IsNear(Vec3(std::max(x, 0.0f), 0, 0)));
    }
    // A segment without length answers 0, where dividing by its length would give no number.
    EXPECT_EQ(dot->FindClosestPoint({}).t, 0);
    EXPECT_FALSE(TrainRails::ClosestPointInRails({}, {}).rails);

    RailPoint found;
    // The ray falls one unit beside the line and still counts as a hit, at 3.5 of 10. The ray at x
    // = 12 lies past the end and misses.
    EXPECT_TRUE(rails->ProjectRay({{3.5f, 9, 1}, Axis::Down}, found));
    EXPECT_NEAR(found.t, 0.35, 1e-4);
    EXPECT_FALSE(rails->ProjectRay({{12, 9, 0}, Axis::Down}, found));

    const Camera& camera = *SceneObject::Create("Camera").AddComponent<Camera>();
    EXPECT_FALSE(rails->FindClosestPointFromScreenPos({}, camera, found));
    // From the origin, where the line itself begins, nothing was found. From 20 units back the
    // camera sees the line from the side, and aiming 2 above it still finds x = 6.5.
    camera.GetTransform().SetPosition({5, 1, -20});
    EXPECT_TRUE(rails->FindClosestPointFromScreenPos(camera.WorldToScreenPoint({6.5f, 2, 0}), camera, found));
    EXPECT_NEAR(found.t, 0.65, 1e-3);
}

TEST_F(RailsTest, OnlySegmentsLaidEndToStartAreConnected) {
    const auto first = LayStraight({}, {8, 0, 0}), second = LayStraight({8, 0, 0}, {12, 0, 0}),
               backwards = LayStraight({}, {-5, 0, 0});
    // From 0.75 of a length of 8 there are 2 units left, and half of the length of 4 adds 2 more,
    // which makes 4. Asked the other way round, the answer is negative.
    EXPECT_FLOAT_EQ(TrainRails::CalculateDistanceDiff(*first, 0.75f, *second, 0.5f), 4);
    EXPECT_FLOAT_EQ(TrainRails::CalculateDistanceDiff(*second, 0.5f, *first, 0.75f), -4);
    // Both segments start at the origin, but a start that meets a start is no connection, and
    // 999999 is the answer for that.
    EXPECT_EQ(TrainRails::CalculateDistanceDiff(*first, 0, *backwards, 0), 999999);
    EXPECT_FALSE(TrainRails::AreSegmentsConnected(*first, *backwards));
}

TEST_F(RailsTest, HighlightingTwiceLeavesOnePulsingCopy) {
    const auto rails = LayStraight({}, {10, 0, 0});
    // Counted before the highlight, so the test does not depend on how many children the segment
    // asset has.
    const int plainChildren = rails->GetTransform().ChildCount();
    rails->SetHighlighted(true);
    rails->SetHighlighted(true);
    StepSeconds(0.4f);
    EXPECT_EQ(rails->GetTransform().ChildCount(), plainChildren + 1);
    EXPECT_NEAR(Find<MeshRenderer>("Highlighted")->GetColor().a, 1, 0.01);

    rails->SetHighlighted(false);
    Step(2);
    EXPECT_EQ(rails->GetTransform().ChildCount(), plainChildren);
}

TEST_F(RailsTest, NodesAndTheFoundationFitTheGround) {
    LoadScene(R"(
- {name: Ground, layer: Ground, components: {BoxCollider: {center: [0, -0.5, 0], size: [90, 1, 90]}}}
- name: Track
  components:
    TrainRails: {nodesOnlyParent: Nodes, railsRenderer: Rails, sleeperTemplate: track/sleeper, sleepersParent: Rails,
                 autoAlignWithTerrain: true, terrainLayerMask: Ground}
    TrainRailsFoundation: {foundationRenderer: Bank, surroundingElementsTemplates: [track/sleeper]}
  children:
    - {name: Rails, components: {MeshRenderer: {}}}
    - {name: Bank, components: {MeshRenderer: {}}}
    - name: Nodes
      children: [{name: A, position: [0, 7, 0], rotation: [20, 90, 0]}, {name: B, position: [10, -3, 0], rotation: [0, 90, 0]}]
)");
    TrainRails& rails = *Find<TrainRails>("Track");
    const Transform &node = Find("A").GetTransform(), &bank = Find("Bank").GetTransform();
    // The nodes are written at heights 7 and -3, and the first is tilted by 20 degrees. The ground
    // box is centred at -0.5 and 1 high, so its top is at 0; the node ends up 0.3 above that and
    // level.
    EXPECT_THAT(node.Position(), IsNear(Vec3(0, 0.3f, 0)));
    EXPECT_THAT(node.Forward(), IsNear(Axis::Right));
    EXPECT_EQ(MeshOf(rails, "Bank").indices.size(), 90U);
    // The sum is 3.21, and the elements checked below keep at least 3.2 from the middle line, so
    // they stand outside the bank's edge.
    EXPECT_THAT(MeshOf(rails, "Bank").vertices[0].position, IsNear(Vec3(0, 0.1f, 0.82f + 0.75f + 1.64f)));
    EXPECT_GT(bank.ChildCount(), 15);
    for (const Transform& element : bank.Children()) EXPECT_GE(std::abs(element.Position().z), 3.2f);

    Find("Ground").GetTransform().SetEulerAngles({10, 0, 0});
    rails.UpdateRails(false);
    // The ground now tilts across the track. The height is taken where it is higher, 1.64 to the
    // side: tan(10°) * 1.64 is about 0.29, which puts the node near 0.59.
    EXPECT_NEAR(node.Position().y, 0.3 + std::tan(Radians(10)) * 1.64, 1e-3);
    EXPECT_THAT(node.Up(), IsNear(Axis::Up)) << "it does not roll";

    Find("Ground").GetTransform().SetEulerAngles({21, 0, 0});
    rails.UpdateRails(false);
    // On ground this steep no elements are placed, and those from the earlier build are gone too.
    EXPECT_EQ(bank.ChildCount(), 0);
}

}  // namespace
