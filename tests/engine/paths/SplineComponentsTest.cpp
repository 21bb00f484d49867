/*
 * Checks the two components that work on a SplineContainer: one moves its object along the path
 * over time, the other lines the path with copies of a template. Both tests change the container
 * after loading, so results must follow its present transform and splines.
 */
#include "engine/paths/SplineAnimate.h"
#include "engine/paths/SplineInstancer.h"
#include "support/EngineTest.h"

using SplineComponents = EngineTest;

TEST_F(SplineComponents, AFollowerFliesOnceAlongAMovingContainer) {
    LoadScene(R"(
- {name: Path, rotation: [0, 90, 0], components: {SplineContainer: {splines: [{points: [[0, 0, 0], [0, 0, 8]]}]}}}
- {name: Bird, position: [5, 5, 5], components: {SplineAnimate: {container: Path, duration: 2}}})");
    const Transform& bird = Find("Bird").GetTransform();
    Find<SplineAnimate>("Bird")->Restart(true);
    Find("Path").GetTransform().SetPosition({0, 3, 0});
    StepSeconds(0.5f);
    // The path's turn lays its 8 units along world x. After 0.5 of 2 seconds a quarter is done, x
    // = 2, and y = 3 comes from moving the container after the start.
    EXPECT_THAT(bird.Position(), IsNear(Vec3(2, 3, 0)));
    EXPECT_THAT(bird.Forward(), IsNear(Axis::Right));
    StepSeconds(2);
    EXPECT_THAT(bird.Position(), IsNear(Vec3(8, 3, 0)));
    EXPECT_FALSE(Find<SplineAnimate>("Bird")->IsPlaying());
}

TEST_F(SplineComponents, JoinedSplinesAreLinedEvenly) {
    AddTemplate("sleeper", "name: Sleeper");
    LoadScene(R"(
- name: Track
  components:
    SplineContainer: {splines: [{points: [[0, 0, 0], [4, 0, 0]]}]}
    SplineInstancer: {itemTemplate: sleeper, spacing: 2})");
    Step();
    const Vec3 stroke[] = {{6, 0, 0}, {8, 0, 0}};
    Find<SplineContainer>("Track")->AddSpline(Spline::CatmullRom(stroke));
    Find<SplineContainer>("Track")->JoinKnots({0, 1}, {1, 0});
    Find<SplineInstancer>("Track")->Refresh();
    Step();
    const Transform& track = Find("Track").GetTransform();
    ASSERT_EQ(track.ChildCount(), 4);
    // Once joined, the line runs from 0 to 8 without a gap. A spacing of 2 gives four items, each
    // in the middle of its stretch: 1, 3, 5 and 7.
    for (int i = 0; i < 4; ++i) EXPECT_THAT(track.Child(i).Position(), IsNear(Vec3(1 + 2 * i, 0, 0)));
}
