/*
 * Checks the shared helpers for timed routines, numbers, noise, random picks, geometry, rotation,
 * screen edges, tweens and particles against values that can be worked out by hand. The fixture
 * gives each test an object named Host, on which routines run and which tweens move, and the tests
 * advance the clock themselves, so progress values can be predicted. Some helpers share a name but
 * differ at the edges, and both variants are then pinned next to each other. Random helpers are
 * tested by properties that hold whatever is drawn.
 */
#include <set>

#include "core/utils/ExtDebug.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/MiscExtensions.h"
#include "core/utils/Noise.h"
#include "core/utils/ParticleSystemUtility.h"
#include "core/utils/SceneUtils.h"
#include "core/utils/ScreenUtils.h"
#include "core/utils/TweenExtensions.h"
#include "core/utils/geometry/CurveUtils.h"
#include "core/utils/geometry/DistanceUtils.h"
#include "core/utils/geometry/GeometryClasses.h"
#include "core/utils/geometry/GeometryUtils.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace {

class Host : public SceneComponent {};

class UtilsTest : public EngineTest {
protected:
    Ref<Host> host = SceneObject::Create("Host").AddComponent<Host>();
};

TEST_F(UtilsTest, DurationRoutinesEndOnExactlyOne) {
    std::vector<float> calls;
    const auto note = [&](float t) { calls.push_back(t); };
    host->StartRoutine(Utils::DoAfter(0, [&] { note(-1); }));
    host->StartRoutine(Utils::DoActionForDuration(0, note, [&] { note(-2); }));
    // No step has run yet: with a duration of zero the routines finish inside StartRoutine, and
    // the action still gets its closing 1 before the completion callback.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre(-1, 1, -2));

    host->StartRoutine(Utils::DoActionForDuration(0.625f, note));
    Step(5, 0.25f);
    // Elapsed times 0, 0.25 and 0.5 over 0.625 give 0, 0.4 and 0.8; at 0.75 the ratio would be 1.2
    // and is cut to 1. The fifth step adds nothing.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre(0, 0.4f, 0.8f, 1));

    // The condition reads the list that the action fills, so the routine stops itself after two
    // calls, and a routine stopped this way gets no closing 1.
    host->StartRoutine(Utils::DoActionForDurationWhileTrue(1, note, [&] { return calls.size() < 2; }));
    Step(6, 0.25f);
    EXPECT_THAT(calls, ElementsAre(0, 0.25f));
}

TEST_F(UtilsTest, NumbersColoursAndEases) {
    // Here -1 lands on the upper end, 1, and not on 0, while -0.25 wraps to 0.75.
    EXPECT_THAT((std::array{Utils::Loop(-0.25f, 1), Utils::Loop(-1, 1), Utils::Loop(2.5f, 1)}),
                ElementsAre(0.75f, 1, 0.5f));
    EXPECT_EQ(Utils::Mod(-1, 4), 3);
    // Characters that are not hexadecimal count as 0, so zz leaves blue at 0, and six digits mean
    // full alpha.
    EXPECT_EQ(Utils::ColorFromHex("ff80zz"), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(MiscExtensions::Add(Vec3(1), {.y = 2}), Vec3(1, 3, 1));
    EXPECT_EQ(Utils::URLEscape("a b+c&d"), "a%20b%2Bc%26d");

    EXPECT_NEAR(Easing::Bounce::Out(0.5f), 0.765625f, 1e-6);
    EXPECT_NEAR(Easing::Back::Out(0.3f), 0.49f * (2.70158f * -0.7f + 1.70158f) + 1, 1e-6);
    EXPECT_NEAR(Easing::Elastic::Out(0.25f), std::exp2(-2.5f) * std::sin(0.15f * 2 * Pi / 0.4f) + 1, 1e-5);
    EXPECT_NEAR(Easing::Elastic::InOut(0.3f), Easing::Elastic::In(0.6f) / 2, 1e-5);
    EXPECT_EQ(Pellimore::Numerics::Tween::QuadOut(2, 10, 5, 2), 15);

    const auto ramp = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_NEAR(Utils::Integrate(ramp, 0, 1, 4), 1, 1e-6);
    EXPECT_THAT(Utils::Derivative(ramp, 8, 0.5f).Evaluate(0.4f), FloatNear(2, 0.15f));
}

TEST_F(UtilsTest, NoiseLoopsThroughItsKeys) {
    const Noise::D2 noise(4);
    EXPECT_THAT(noise.Evaluate(-0.7f), IsNear(noise.Evaluate(1.3f)));
    // Four keys lie a quarter apart on a loop of length 1, so 0.875 is halfway between the last
    // key at 0.75 and the first at 0.
    EXPECT_THAT(noise.Evaluate(0.875f), IsNear((noise.Evaluate(0.75f) + noise.Evaluate(0)) / 2.0f));
    EXPECT_NE(noise.Evaluate(0), noise.Evaluate(0.25f));
    EXPECT_THROW(Noise::D1(0).Evaluate(0), std::out_of_range);
}

TEST_F(UtilsTest, RandomPicks) {
    const std::vector<int> numbers = Utils::GetRandomNumbers(5, 3, false);
    EXPECT_EQ(numbers.size(), 5U);
    EXPECT_EQ(std::set(numbers.begin(), numbers.begin() + 3), (std::set{0, 1, 2}));

    const std::vector<char> letters{'a', 'b', 'c'}, picked = Utils::PickRandomItems(letters, 7);
    // Seven picks from three letters go round in the same drawn order, p0 p1 p2 p0 p1 p2 p0, and
    // the four after the first three are the duplicates.
    EXPECT_EQ(Utils::FindDuplicates(picked), std::vector({picked[0], picked[1], picked[2], picked[0]}));
    EXPECT_TRUE(Utils::PickRandomItems(std::vector<int>(), 2).empty());
    EXPECT_EQ(log.TakeFailures().size(), 1U);

    std::string turns;
    for (int i = 0; i < 5; ++i) turns += CoreExtensions::Next(letters);
    CoreExtensions::ClearNextIndexes();
    // Next remembers its place between calls, so after five turns c would follow; clearing starts
    // again at a.
    EXPECT_EQ(turns + CoreExtensions::Next(letters), "abcaba");
    EXPECT_EQ(IEnumerableExtensions::RandomElement(std::vector<int>(), 9), 9);

    for (int i = 0; i < 200; ++i) {
        const Vec3 point = Utils::RandomPointInTriangle({}, {10, 0, 0}, {0, 1, 0});
        ASSERT_TRUE(point.x >= 0 && point.y >= 0 && point.x / 10 + point.y <= 1.0001f);
    }
}

TEST_F(UtilsTest, ClosestPointsAndIntersections) {
    const Plane ground(Axis::Up, {});
    const Ray up({1, 2, 3}, Axis::Up);
    // The ray starts at height 2 and points away from the plane. The flag accepts the crossing
    // behind the origin, while the other variant answers a miss with the zero vector.
    EXPECT_EQ(Utils::GetPlaneAndRayIntersectionPoint(ground, up, true), Vec3(1, 0, 3));
    EXPECT_EQ(GeometryClasses::GetPlaneAndRayIntersectionPoint(ground, up), Vec3());
    EXPECT_EQ(Utils::GetClosestPointOnRay(up, {9, 2, 9}), up.origin);
    EXPECT_EQ(Utils::GetClosestPointsOnTwoRays(up, {{0, 7, 0}, Axis::Right}).value().t_A, 5);
    EXPECT_FALSE(Utils::GetClosestPointsOnTwoRays(up, {{}, Axis::Up}));
    EXPECT_EQ(Utils::EvaluateClosestPointOnFiniteLine({}, Vec3(4), Vec3(4)).point, Vec3(4));

    const std::vector<Vec3> path{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 4}};
    // The repeated corner makes segment 1 zero long. All three segments are equally near this
    // point, at the corner, and the tie goes to index 1.
    EXPECT_EQ(Utils::FindClosestPointOnPath({3, 0, -1}, path).segIndex, 1);
    EXPECT_EQ(Utils::FindClosestPointOnPath({3, 0, 2}, path).segIndex, 2);
    EXPECT_EQ(Utils::FindClosestPointOnPath({3, 0, 2}, path).point, Vec3(2, 0, 2));

    // Sharing an endpoint counts as intersecting, but overlapping along one line does not.
    EXPECT_TRUE(Utils::DoSegmentsIntersect2D({0, 0}, {2, 2}, {2, 2}, {3, 0}));
    EXPECT_FALSE(Utils::DoSegmentsIntersect2D({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_EQ(Utils::SqrDistanceBetweenTwoSegments2D({0, 0}, {2, 0}, {1, 3}, {1, 5}), 9);
}

TEST_F(UtilsTest, Outlines) {
    using namespace GeometryClasses;
    std::vector<Vec2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<Vec2> inner{{1, 1}, {2, 1}, {2, 2}}, crossing{{3, 3}, {6, 3}}, apart{{5, 5}, {6, 6}};
    // The increment reverses the square, so the second round runs clockwise and the collision
    // answers must stay the same.
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(square)) {
        EXPECT_EQ(IsOrderClockWise(square), winding == 1);
        EXPECT_TRUE(DoOutlinesCollide(inner, square) && DoOutlinesCollide(square, crossing));
        EXPECT_FALSE(IsPointInsideOutline({-1, 2}, square) || DoOutlinesCollide(square, apart) ||
                     DoOutlinesCollide({}, square));
    }
    EXPECT_FALSE(LineCrossesLineSegment({0, 0}, {1, 0}, {1, 0}, {1, 1}));
}

TEST_F(UtilsTest, SmoothedRotationsSettleDifferently) {
    Step();
    const Quat target = FromEuler(0, 180, 0), almost = FromEuler(0, 179.95f, 0);
    Quat rotation;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) rotation = Utils::SmoothDampRotation(rotation, target, velocity, 0.2f);
    EXPECT_THAT(rotation, IsNear(target, 0.2f));
    // At 0.05 degrees from the target one variant returns its input untouched, and the other snaps
    // to the target and leaves the velocity at 0.
    EXPECT_EQ(Utils::SmoothDampRotation(almost, target, velocity, 0.2f), almost);
    EXPECT_EQ(GeometryClasses::SmoothDampRotation(almost, target, velocity, 0.2f), target);
    EXPECT_EQ(velocity, 0);
}

TEST_F(UtilsTest, ScreenEdgesAndSearches) {
    const Camera& camera = *SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({5, 1, -10});
    const auto viewport = [&](Vec3 point) { return Vec2(camera.WorldToViewportPoint(point)); };
    EXPECT_THAT(viewport(Utils::ScreenLeftPosition(camera, Vec3(-90, 1, 0))), IsNear(Vec2(0, 0.5f)));
    EXPECT_THAT(viewport(Utils::ScreenTopPosition(camera, Vec3(5, 0, 0))), IsNear(Vec2(0.5f, 1)));
    EXPECT_THAT(viewport(GeometryClasses::ScreenRightPosition({90, 1, 0}, camera)), IsNear(Vec2(1, 0.5f)));

    const Vec3 ninePixelsOff = camera.ScreenToWorldPoint(camera.WorldToScreenPoint({}) + Vec3(9, 0, 0));
    // Nine pixels off passes a limit of 100 and fails one of 80, because the limit is compared
    // with the squared distance, 81.
    EXPECT_EQ(DistanceUtils::GetNearestObjectByScreenDistance(ninePixelsOff, std::vector{host}, camera, 100), host);
    EXPECT_FALSE(DistanceUtils::GetNearestObjectByScreenDistance(ninePixelsOff, std::vector{host}, camera, 80));
    EXPECT_EQ(Utils::FindDeepChild(host->GetTransform(), "Host"), &host->GetTransform());

    Graphics::Get().debugLines.shown = true;
    ExtDebug::DrawBoxCastBox({}, Vec3(1), {}, Axis::Up, 2, Color::White);
    const auto lines = Graphics::Get().debugLines.Lines();
    // Two boxes of 12 edges and 8 lines joining their corners make 32. Half extents of 1 and a
    // cast of 2 give each line the length 2.
    EXPECT_EQ(lines.size(), 32U);
    for (const auto& line : lines) EXPECT_FLOAT_EQ(Distance(line.from, line.to), 2);
}

TEST_F(UtilsTest, TweenAndParticleHelpers) {
    std::string events;
    const auto move = [&] { return Tweens::Move(host->GetTransform(), Vec3(9), 0.5f); };
    const Tween doomed =
        TweenConditionExtensions::While(move(), [] { return false; }).OnComplete({host, [&] { events += "x"; }});
    const Tween cancelled = move();
    TweenReactiveExtensions::ToObservable(cancelled).Subscribe({host, [&](Tween) { events += "y"; }}).Dispose();
    TweenReactiveExtensions::ToObservable(move()).Subscribe({host, [&](Tween) { events += "n"; }},
                                                            {host, [&] { events += "c"; }});
    Step();
    EXPECT_FALSE(doomed.IsActive() || cancelled.IsActive());
    StepSeconds(1);
    // The first tween's condition fails at once and the second's subscription is disposed before a
    // frame passes, so neither x nor y appears; the third reports its value once and then its
    // completion.
    EXPECT_EQ(events, "nc");

    const auto particles = host->GetObject().AddComponent<ParticleSystem>();
    particles->Emit(50);
    ParticleSystemUtility::SetAndPlayParticles(*particles, 1, 2, 4, 4);
    Step(2);
    EXPECT_EQ(particles->ParticleCount(), 4);
}

}  // namespace
