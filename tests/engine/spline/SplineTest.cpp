/*
 * Checks that a spline is walked by distance and not by raw curve parameter, and that tangent and
 * up hold on banked, sloping, closed and empty splines. The knots come mostly from one helper that
 * lays both handles on the knot's own z axis, so expected values can be worked out by hand. The
 * last case thins a drawn stroke.
 */
#include "engine/spline/ReducePoints.h"
#include "engine/spline/Spline.h"
#include "support/Near.h"

using testing::ElementsAre;

namespace {

BezierKnot Knot(Vec3 position, Vec3 euler, float reach) {
    return {position, {0, 0, -reach}, {0, 0, reach}, FromEuler(euler)};
}

}  // namespace

TEST(Spline, AStraightMeasuresExactlyAndIsWalkedEvenly) {
    // With handles of 4 the raw Bezier at 0.13 would give x = 121.47; walking by distance must
    // give 121.3. A reach of 0 puts the handles on the knots.
    for (const float reach : {0.0f, 4.0f}) {
        const Spline spline({Knot({120, 0, 7}, {0, 90, 0}, reach), Knot({130, 0, 7}, {0, 90, 0}, reach)});
        EXPECT_EQ(spline.Length(), 10);
        for (const float t : {-1.0f, 0.0f, 0.13f, 0.5f, 0.77f, 1.0f, 2.0f}) {
            EXPECT_THAT(spline.Evaluate(t).position, IsNear(Vec3(120 + 10 * Clamp01(t), 0, 7), 1e-4f));
            EXPECT_THAT(spline.Evaluate(t).tangent, IsNear(Axis::Right));
        }
    }
}

TEST(Spline, EqualFractionsCoverEqualDistancesAcrossUnequalCurves) {
    const Spline spline({Knot({}, {}, 2), Knot({5, 0, 5}, {0, 90, 0}, 2), Knot({60, 9, 5}, {0, 90, 0}, 20)});
    for (int i = 0; i < 500; ++i) {
        const float step = Distance(spline.EvaluatePosition(i / 500.0f), spline.EvaluatePosition((i + 1) / 500.0f));
        ASSERT_NEAR(step, spline.Length() / 500, 2e-4) << i;
    }
    EXPECT_NEAR(spline.Curves()[0].SampledLength(30) + spline.Curves()[1].SampledLength(30), spline.Length(), 0.02);
}

TEST(Spline, UpFollowsTheKnotsAndStaysSquareToTheTangent) {
    const Spline banked({Knot({}, {}, 4), Knot({0, 0, 10}, {0, 0, 90}, 4)});
    // Halfway between a roll of 0 and one of 90 degrees, up has turned by 45.
    EXPECT_THAT(banked.Evaluate(0.5f).up, IsNear(Normalized(Vec3(-1, 1, 0))));

    const SplinePoint slope = Spline({Knot({}, {}, 4), Knot({0, 5, 10}, {}, 4)}).Evaluate(0.5f);
    EXPECT_GT(slope.tangent.y, 0.5f);
    EXPECT_NEAR(Dot(slope.up, slope.tangent), 0, 1e-5);
}

TEST(Spline, DegenerateSplinesAreAPoint) {
    const BezierKnot knot = Knot({1, 2, 3}, {0, 90, 0}, 0);
    for (const Spline& spline : {Spline({knot}), Spline({knot, knot})}) {
        EXPECT_EQ(spline.Length(), 0);
        // NaN is not caught by ordinary range comparisons, yet it must still give the knot itself.
        for (const float t : {0.5f, std::nanf("")}) {
            EXPECT_EQ(spline.EvaluatePosition(t), knot.position);
            EXPECT_THAT(spline.Evaluate(t).tangent, IsNear(Axis::Right));
        }
    }
    EXPECT_EQ(Spline().Evaluate(0.5f).position, Vec3{});
}

TEST(Spline, AClosedCatmullRomPassesThroughItsPointsWithoutASeam) {
    const Vec3 points[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    const Spline loop = Spline::CatmullRom(points, Spline::Ends::Closed);
    for (int i = 0; i <= 4; ++i) EXPECT_THAT(loop.EvaluatePosition(i / 4.0f), IsNear(points[i % 4]));
    EXPECT_THAT(loop.Evaluate(1).tangent, IsNear(loop.Evaluate(0).tangent));
    // The Catmull-Rom midpoint is (9 * (b + c) - a - d) / 16, here 10 / 16 = 0.625 on both axes.
    EXPECT_THAT(loop.EvaluatePosition(0.125f), IsNear(Vec3(0.625f, 0, 0.625f)));
}

TEST(Spline, ReducingPointsKeepsEndsAndCorners) {
    // The dropped points lie 0.1 and 0.2 off the lines between their neighbours, under the
    // tolerance of 0.3.
    const Vec3 stroke[] = {{0, 0, 0}, {2, 0, 0.1f}, {4, 0, 0}, {4.2f, 0, 2}, {4, 0, 4}, {0, 0, 0}};
    EXPECT_THAT(ReducePoints(stroke, 0.3f), ElementsAre(stroke[0], stroke[2], stroke[4], stroke[5]));
}
