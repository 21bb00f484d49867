/*
 * Builds Bezier curves from knots and finds places on them by fraction of arc length. Measure cuts
 * each curve into equal parameter steps and records the running length at the end of each; Locate
 * searches that table and refines the parameter within the step found. Both evaluators go through
 * Locate, and a change of knots has to run Measure again to keep curves and distances in line with
 * them.
 */
#include "engine/spline/Spline.h"

#include <algorithm>

namespace {

constexpr std::size_t StepsPerCurve = 16;
constexpr double StepSize = 1.0 / StepsPerCurve;
constexpr int Refinements = 2;

/// Where, in the step that begins at `from`, the curve has covered `distance`: a linear guess, then Newton's method.
double ParameterAt(const BezierCurve& curve, double from, double distance, double stepLength) {
    if (stepLength <= 0) return from;
    double u = from + StepSize * distance / stepLength;
    for (int i = 0; i < Refinements; ++i) {
        const float speed = Length(curve.Velocity(float(u)));
        if (speed <= TinyLength) break;
        // The error in length divided by the speed is the correction to u. The clamp keeps a
        // correction at a slow spot from leaving the step.
        u = Clamp(u - (curve.LengthBetween(from, u) - distance) / speed, from, from + StepSize);
    }
    return u;
}

BezierKnot UprightKnot(Vec3 position, Vec3 tangent) {
    // LookRotation already holds the direction of the tangent, so in the knot's frame only its
    // length remains, along forward.
    const Vec3 forward = Axis::Forward * Length(tangent);
    return {position, -forward, forward, LookRotation(tangent)};
}

}  // namespace

Spline::Spline(std::vector<BezierKnot> knots, Ends ends) : knots(std::move(knots)), ends(ends) { Measure(); }

Spline Spline::CatmullRom(std::span<const Vec3> points, Ends ends) {
    const std::size_t count = points.size();
    std::vector<BezierKnot> knots;
    for (std::size_t i = 0; i < count; ++i) {
        const bool isFirst = ends == Ends::Open && i == 0;
        const bool isLast = ends == Ends::Open && i + 1 == count;
        const Vec3 before = points[isFirst ? i : (i + count - 1) % count];
        const Vec3 after = points[isLast ? i : (i + 1) % count];
        // The Catmull-Rom tangent is (after - before) / 2, and a control point lies a third of it
        // away, hence 6. At an open end one neighbour is the point itself, so the difference spans
        // a single gap and is divided by 3.
        knots.push_back(UprightKnot(points[i], (after - before) / (isFirst || isLast ? 3.0f : 6.0f)));
    }
    return Spline(std::move(knots), ends);
}

SplinePoint Spline::Evaluate(float t) const {
    if (knots.empty()) return {};
    const auto [curve, u] = Locate(t);
    // The modulo serves the last curve of a closed spline, and a lone knot, which is then blended
    // with itself.
    const Quat frame = Slerp(knots[curve].rotation, knots[(curve + 1) % knots.size()].rotation, u);
    // Also catches a lone knot, for which curves is empty and must not be indexed below.
    if (Length() == 0) return {knots[0].position, frame * Axis::Forward, frame * Axis::Up};

    const Vec3 direction = curves[curve].Direction(u);
    const Vec3 tangent = direction == Vec3{} ? frame * Axis::Forward : direction;
    const Vec3 up = Normalized(ProjectOnPlane(frame * Axis::Up, tangent));
    return {curves[curve].Position(u), tangent, up == Vec3{} ? AnyPerpendicular(tangent) : up};
}

Vec3 Spline::EvaluatePosition(float t) const {
    if (curves.empty()) return knots.empty() ? Vec3{} : knots[0].position;
    const auto [curve, u] = Locate(t);
    return curves[curve].Position(u);
}

void Spline::SetKnot(std::size_t index, const BezierKnot& knot) {
    knots.at(index) = knot;
    Measure();
}

void Spline::Measure() {
    curves.clear();
    distances.clear();
    if (knots.size() < 2) return;

    double distance = 0;
    // A closed spline has one more curve, from the last knot back to the first: 4 knots give 4
    // curves, or 3 when open.
    for (std::size_t i = 0; i < knots.size() - (IsClosed() ? 0 : 1); ++i) {
        const BezierKnot& from = knots[i];
        const BezierKnot& to = knots[(i + 1) % knots.size()];
        curves.push_back({from.position, from.ControlAfter(), to.ControlBefore(), to.position});
        for (std::size_t step = 0; step < StepsPerCurve; ++step) {
            distance += curves.back().LengthBetween(double(step) * StepSize, double(step + 1) * StepSize);
            distances.push_back(distance);
        }
    }
}

Spline::Place Spline::Locate(float t) const {
    // NaN fails both range checks, so without its own test it would carry through to u.
    if (curves.empty() || t <= 0 || std::isnan(t)) return {0, 0};
    if (t >= 1) return {curves.size() - 1, 1};

    const double distance = t * distances.back();
    const std::size_t step = std::ranges::lower_bound(distances, distance) - distances.begin();
    const double before = step == 0 ? 0 : distances[step - 1];
    // Step 37 is step 5 of curve 2, as 37 = 2 * 16 + 5, and begins at u = 5 / 16.
    const std::size_t curve = step / StepsPerCurve;
    const double from = double(step % StepsPerCurve) * StepSize;
    return {curve, float(ParameterAt(curves[curve], from, distance - before, distances[step] - before))};
}
