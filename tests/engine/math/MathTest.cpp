/*
 * Pins down the conventions of the engine's math types through small worked cases. Each test
 * builds its own inputs, so the tests share no state and need no order. Results that pass through
 * trigonometry are compared with IsNear or a tolerance, while fixed answers, such as the zero
 * vector for a missing direction, are compared exactly.
 */
#include <set>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Random.h"
#include "engine/math/SmoothDamp.h"
#include "support/Near.h"

TEST(Scalar, ClampsLowerBoundFirstAndRoundsHalvesToEven) {
    // With crossed bounds the lower one is tested first: 1 is below 5 and gives 5, while 6 passes
    // that test and is cut to 3.
    EXPECT_EQ(Clamp(1.0f, 5, 3), 5);
    EXPECT_EQ(Clamp(6.0f, 5, 3), 3);
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    // A plain cast of infinity or NaN to int is undefined in C++, so the conversions must settle
    // on a value themselves.
    EXPECT_EQ(FloorToInt(Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(std::nanf("")), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Vector, WithoutDirectionGivesZeroRatherThanNaN) {
    EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3());
    EXPECT_EQ(Angle(Vec3(), Axis::Up), 0);
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    EXPECT_THAT(FromToRotation(Axis::Up, Axis::Down) * Axis::Up, IsNear(Axis::Down));
}

TEST(Quaternion, IsLeftHandedAndAppliesZThenXThenY) {
    EXPECT_THAT(FromEuler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    // Only the order Z, X, Y brings the axis back: Z turns right to up, X turns up to forward, Y
    // turns forward to right.
    EXPECT_THAT(FromEuler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    EXPECT_THAT(LookRotation(Axis::Right), IsNear(FromEuler(0, 90, 0)));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3);
}

TEST(Quaternion, EulerAnglesReadBack) {
    EXPECT_THAT(ToEuler(FromEuler(-10, 200, 30)), IsNear(Vec3(350, 200, 30)));
    // At a pitch of 90 or -90 the Y and Z turns share an axis, so many angle triples mean one
    // rotation. The rotations are compared instead of the angles.
    for (const Vec3& angles : {Vec3(90, 40, 25), Vec3(-90, 90, -90), Vec3(170, -5, 12)}) {
        EXPECT_THAT(FromEuler(ToEuler(FromEuler(angles))), IsNear(FromEuler(angles)));
    }
}

TEST(Quaternion, InterpolatesTheShortWayAndBeyond) {
    EXPECT_THAT(Lerp(FromEuler(0, 350, 0), FromEuler(0, 10, 0), 0.5f), IsNear(Quat()));
    EXPECT_THAT(SlerpUnclamped({}, FromEuler(0, 40, 0), 1.5f), IsNear(FromEuler(0, 60, 0)));
    EXPECT_THAT(RotateTowards({}, FromEuler(0, 40, 0), 15), IsNear(FromEuler(0, 15, 0)));
}

TEST(Geometry, RaysMeetPlanesAndBoxesOnlyAhead) {
    const Ray down({0, 5, 0}, {0, -2, 0}), up({0, 5, 0}, Axis::Up), level({0, 5, 0}, Axis::Right);
    const Plane ground(Axis::Up, {3, 1, 3});
    const Bounds box = Bounds::FromCenter({}, {2, 2, 2});
    // The ray's direction has length 2, yet the drop from y = 5 to y = 1 counts as 4, so distances
    // are in world units and not in multiples of the given vector.
    EXPECT_EQ(ground.Raycast(down), 4);
    EXPECT_EQ(box.Raycast(down), 4);
    for (const Ray& miss : {up, level}) EXPECT_FALSE(ground.Raycast(miss) || box.Raycast(miss));

    const Bounds turned = box.Transformed(ComposeMatrix({10, 0, 0}, FromEuler(0, 45, 0), {1, 3, 1}));
    // Turned by 45 degrees, the unit half sizes in x and z reach cos 45 + sin 45 = √2 from the
    // centre, and the scale makes the half height 3.
    EXPECT_THAT(turned.max, IsNear(Vec3(10 + std::sqrt(2.0f), 3, std::sqrt(2.0f))));
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndKeepsToItsSpeedLimit) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float next = SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f, 4);
        ASSERT_LE(next, 10);
        // A limit of 4 per second allows 4/60 in a frame; the extra 0.01 leaves room for float
        // rounding.
        ASSERT_LE(next - value, 4.01f / 60);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(AnimationCurve, FollowsTangentsAndHoldsItsEnds) {
    const auto line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(-5), 10);
    EXPECT_EQ(line.Evaluate(5), 20);
    // With flat tangents the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(Random, RepeatsForASeedAndExcludesTheTopInteger) {
    RandomSource a(7), b(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int value = a.Range(-1, 3);
        ASSERT_EQ(value, b.Range(-1, 3));
        drawn.insert(value);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(a.Range(4, 4), 4);
}

TEST(Color, ParsesOnlyWholeHexTexts) {
    EXPECT_EQ(Color::FromHex("#FF000000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Color::FromHex("00ff00"), (Color{0, 1, 0, 1}));
    // The last text has six characters, but its space is no hex digit, so the right length alone
    // is not enough.
    for (const char* text : {"", "FFF", "GG0000", "12345 "}) EXPECT_FALSE(Color::FromHex(text));
}
