#include "creator/drawing/PathDrawingController.h"
#include "engine/paths/SplineContainer.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

using Pellimore::PathDrawing::PathDrawingController;

namespace {

/// The drawn-track pieces on a bare floor seen from straight above, as no scene of the game places them.
class DrawnTrackTest : public GameTest {
protected:
    DrawnTrackTest() {
        StartGame("");
        LoadScene(R"(
- from: input/touch
- {name: Camera, tag: MainCamera, position: [0, 50, 0], rotation: [90, 0, 0],
   components: {Camera: {orthographic: true, orthographicSize: 20}}}
- {name: Floor, layer: Ground, components: {BoxCollider: {center: [0, -0.5, 0], size: [100, 1, 100]}}}
- name: Drawing
  components:
    PathDrawingController: {raycastLayerMask: [Ground]}
    SplineContainer: {}
    SplineInstancer: {itemTemplate: track/sleeper}
    TrackBuilderController: {pathDrawingController: .}
)");
        Step();
        drawing = Find<PathDrawingController>("Drawing");
        container = Find<SplineContainer>("Drawing");
    }

    /// Screen points of world points on the floor.
    static std::vector<Vec2> Stroke(std::initializer_list<Vec3> points) {
        std::vector<Vec2> screen;
        for (const Vec3& point : points) {
            const Vec3 at = Camera::Main()->WorldToScreenPoint(point);
            screen.push_back({at.x, at.y});
        }
        return screen;
    }

    Ref<PathDrawingController> drawing;
    Ref<SplineContainer> container;
};

TEST_F(DrawnTrackTest, TwoStrokesMakeTwoSplinesJoinedEndToStartAndCrowdedPointsAreDropped) {
    drawing->CreatePath(Stroke({{0, 0, 0}, {0.5f, 0, 0}, {5, 0, 0}, {10, 0, 3}, {15, 0, 0}}));
    ASSERT_EQ(container->Splines().size(), 1u);
    EXPECT_EQ(container->Splines()[0].Knots().size(), 4u);  // The point half a unit on is dropped.

    drawing->CreatePath(Stroke({{16, 0, 1}, {20, 0, 8}, {22, 0, 15}}));
    ASSERT_EQ(container->Splines().size(), 2u);
    EXPECT_THAT(container->Splines()[1].Knots().front().position,
                IsNear(container->Splines()[0].Knots().back().position));

    drawing->CreatePath(Stroke({{500, 0, 0}}));  // Off the floor: nothing.
    EXPECT_EQ(container->Splines().size(), 2u);
}

}  // namespace
