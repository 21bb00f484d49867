/*
 * Checks the curve types against positions, directions and lengths that can be worked out by hand.
 * Lookups on Bezier, BezierSpline and Line take a distance along the curve, whereas BezierLine and
 * JumpCurve take a fraction from 0 to 1. Bezier and BezierSpline go on straight beyond their end,
 * while Line and BezierLine stop at it. The closing test covers the easing formulas.
 */
#include "core/curves/BezierLine.h"
#include "core/curves/BezierSpline.h"
#include "core/curves/CurveTween.h"
#include "core/curves/JumpCurve.h"
#include "core/curves/Line.h"
#include "support/EngineTest.h"

using testing::FloatNear;

namespace {

constexpr float Close = 1e-4f;

using CurvesTest = EngineTest;  // Lines draw their handles for developers.

TEST(Curves, ShapingLeavesGoodHandlesAndCrookedOnesAlone) {
    const Vec3 end{10, 0, 0};
    const Quobbin::Bezier straight(8, {}, {4, 0, 0}, {6, 0, 0}, end);
    EXPECT_THAT(straight.P1, IsNear(Vec3(4, 0, 0), Close));
    EXPECT_THAT(straight.P2, IsNear(Vec3(6, 0, 0), Close));

    const Quobbin::Bezier upright(8, {}, {0, 5, 0}, {10, 5, 0}, end);  // The start handle is square to the chord.
    EXPECT_THAT(upright.P1, IsNear(Vec3(0, 5, 0), Close));
    EXPECT_THAT(upright.P2, IsNear(Vec3(10, 5, 0), Close));

    const Quobbin::Bezier askew(8, {}, {2, 0, 0}, {9, 1, 0}, end);  // Partly agreeing handles move part way.
    // An untouched handle would stay at 2, and 4 is where the straight case has it, so both bounds
    // are strict.
    EXPECT_GT(askew.P1.x, 2);
    EXPECT_LT(askew.P1.x, 4);
}

TEST(Curves, ABezierGoesOnStraightBeyondItsEnds) {
    const Quobbin::Bezier curve(16, {}, {0, 4, 0}, {10, 4, 0}, {10, 0, 0});
    ASSERT_EQ(curve.Points.size(), 17u);
    EXPECT_THAT(curve.GetPoint(-2), IsNear(Vec3(0, -2, 0), Close)) << "behind P0, on the line towards P1";
    EXPECT_THAT(curve.GetPoint(curve.length + 1), IsNear(Vec3(10, -1, 0), 0.05f)) << "one unit on along the end";
    // Half the length matches parameter 0.5 only because this arch is symmetrical.
    EXPECT_THAT(curve.GetPoint(curve.length / 2), IsNear(curve.Evaluate(0.5f), 0.05f));
    EXPECT_THAT(curve.GetRay(curve.length / 2).direction, IsNear(Vec3(1, 0, 0), 0.05f));
    EXPECT_GT(curve.length, 10);
    EXPECT_LT(curve.length, curve.GetApproximateLength() + 0.5f);
    EXPECT_GT(curve.GetGFactor(0), 0);
    // The straight run beyond the end has no bend, hence exactly zero.
    EXPECT_EQ(curve.GetGFactor(curve.length + 1), 0);
}

TEST(Curves, ASplineJoinsItsSegments) {
    const std::vector<Quobbin::BezierNode> nodes{
        {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}},
        {{5, 0, 0}, {4, 0, 0}, {6, 0, 0}},
        {{10, 0, 5}, {10, 0, 4}, {10, 0, 6}},
    };
    Quobbin::BezierSpline spline(nodes, 10);
    EXPECT_EQ(spline.Segments().size(), 2u);
    // Two segments of ten steps share their joint: 2 * 10 + 1 points.
    EXPECT_EQ(spline.Points.size(), 21u);
    const float first = spline.Segments()[0].length;
    // Just past the first segment's length the lookup passes to the second, and the two must meet
    // at the middle node.
    EXPECT_THAT(spline.GetPoint(first + 0.001f), IsNear(Vec3(5, 0, 0), 0.01f));
    // The last node's outgoing handle points along z, so two units on from z = 5 is z = 7.
    EXPECT_THAT(spline.GetPoint(spline.length + 2), IsNear(Vec3(10, 0, 7), 0.05f));

    // An empty spline gives zero vectors instead of failing.
    EXPECT_EQ(Quobbin::BezierSpline().GetPoint(3), Vec3());
    EXPECT_EQ(Quobbin::BezierSpline().GetRay(3).direction, Vec3());
}

TEST(Curves, AFlatJumpPeaksHalfWay) {
    const Quobbin::JumpCurve jump({0, 1, 0}, {2, 1, 0}, 1);
    EXPECT_THAT(jump.upDurationNormalized, FloatNear(0.5f, Close));
    EXPECT_THAT(jump.midPoint, IsNear(Vec3(1, 3.25f, 0), Close));
    EXPECT_THAT(jump.Evaluate(0), IsNear(Vec3(0, 1, 0), Close));
    EXPECT_THAT(jump.Evaluate(0.5f), IsNear(jump.midPoint, Close));
    EXPECT_THAT(jump.Evaluate(1), IsNear(Vec3(2, 1, 0), Close));
    // The jump rises 3.25 - 1 = 2.25, and a fall from height h takes sqrt(2h / g), so each half
    // lasts sqrt(4.5 / 9.81).
    EXPECT_THAT(jump.CalculateTotalJumpDuration(9.81f), FloatNear(2 * std::sqrt(4.5f / 9.81f), Close));

    const Quobbin::JumpCurve down({0, 4, 0}, {0, 0, 0}, 1);  // Falls further than it rises.
    EXPECT_LT(down.upDurationNormalized, 0.5f);
}

TEST_F(CurvesTest, ABezierLineFollowsItsPointsTurns) {
    const std::vector<CGV::BezierPointSimplified> items{{{0, 0, 0}, {}}, {{0, 0, 10}, {}}};
    const CGV::BezierLine line(items, 5);
    EXPECT_EQ(line.LineVerts.size(), 6u);
    // The tangents are worked out from the gap between the points: 0.4 of 10 units puts them at z
    // = 4 and z = 6.
    EXPECT_THAT(line.BezierPoints[0].RightTangent, IsNear(Vec3(0, 0, 4), Close));
    EXPECT_THAT(line.BezierPoints[1].LeftTangent, IsNear(Vec3(0, 0, 6), Close));
    EXPECT_THAT(line.TotalDistance, FloatNear(10, Close));
    EXPECT_THAT(line.GetPoint(2), IsNear(Vec3(0, 0, 10), Close)) << "clamped to the end";
    EXPECT_THAT(line.GetRotation(0.5f), IsNear(Quat(), 0.1f));

    // A single point makes a line without a segment, and a lookup still gives a position.
    const CGV::BezierLine lone(std::vector<CGV::BezierPoint>{{}}, 5);
    EXPECT_EQ(lone.GetPoint(0.5f), Vec3());
}

TEST(Curves, ALineIsMeasuredFromItsFirstPoint) {
    const std::vector<Vec3> verts{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    CGV::Line line(verts);
    EXPECT_EQ(line.Length(), 20);
    EXPECT_EQ(line.GetPoint(0), verts[0]);
    EXPECT_EQ(line.GetPoint(line.Length() + 1), verts[2]);
    EXPECT_THAT(line.GetPoint(15), IsNear(Vec3(10, 0, 5), Close));
    EXPECT_THAT(line.GetRotation(15), IsNear(LookRotation(Axis::Forward), 0.01f));
    EXPECT_THAT(line.GetRotation(25), IsNear(LookRotation(Axis::Forward), 0.01f));
    EXPECT_THAT(line.GetRotation(-1), IsNear(LookRotation(Axis::Right), 0.01f));

    // The nearest place on the line counts, clamped to its segments: {12, 0, 6} lies beside the
    // second segment 6 units in, giving 10 + 6 = 16, while {-5, 0, 0} stays at 0.
    const std::pair<Vec3, float> nearest[] = {
        {{4, 3, 0}, 4}, {{-5, 0, 0}, 0}, {{12, 0, 6}, 16}, {{11, 0, -1}, 10}, {{10, 0, 30}, 20},
    };
    for (const auto& [pos, expected] : nearest) EXPECT_THAT(line.GetDistanceFromStart(pos), FloatNear(expected, Close));

    const std::vector<Quat> turns{{}, FromEuler(0, 90, 0), FromEuler(0, 90, 0)};
    line.SetRotations(turns);
    const auto byPoints = CGV::Line::RotationCalculationMode::LinePointRotations;
    // Distance 5 is halfway between the first point's 0 degrees and the second's 90.
    EXPECT_THAT(line.GetRotation(5, byPoints), IsNear(FromEuler(0, 45, 0), 0.01f));
    EXPECT_THROW(line.SetPositions(std::vector<Vec3>(2)), std::invalid_argument);
}

TEST(Curves, TheClassicEasesMeetTheirEnds) {
    EXPECT_EQ(CGV::Tween::EaseMiddle(0, 0, 1, 1), 0);
    EXPECT_THAT(CGV::Tween::EaseMiddle(0.5f, 0, 1, 1), FloatNear(0.5f, Close));
    EXPECT_THAT(CGV::Tween::EaseMiddle(1, 0, 1, 1), FloatNear(1, Close));
    EXPECT_THAT(CGV::Tween::BounceOut(1.0f), FloatNear(1, Close));
    // The third argument is the change, not the end value: 2 + 4 * 0.75 = 5.
    EXPECT_THAT(CGV::Tween::QuadOut(0.5f, 2.0f, 4.0f, 1), FloatNear(5, Close));
    EXPECT_THAT(CGV::Tween::QuadInOut(0.25f, 0.0f, 1.0f, 1), FloatNear(0.125f, Close));
    EXPECT_THAT(CGV::Tween::QuadInOut(0.75f, 0.0f, 1.0f, 1), FloatNear(0.875f, Close));
    EXPECT_THAT(CGV::Tween::CubicInOut(0.75f), FloatNear(0.9375f, Close));
    EXPECT_THAT(CGV::Tween::BackOut(1, 2, 3, 1), FloatNear(5, Close));
    EXPECT_LT(CGV::Tween::BackIn(0.2f, 0, 1, 1), 0) << "it swings back first";
    EXPECT_THAT(CGV::Tween::Linear(1, Vec3(1, 0, 0), Vec3(0, 2, 0), 2), IsNear(Vec3(1, 1, 0), Close));
}

}  // namespace
