#pragma once

#include <span>
#include <vector>

#include "engine/spline/BezierCurve.h"
#include "engine/spline/BezierKnot.h"

struct SplinePoint {
    /// Looks along the spline.
    Quat Rotation() const { return LookRotation(tangent, up); }

    Vec3 position;
    Vec3 tangent = Axis::Forward;  ///< Unit length, towards increasing t.
    Vec3 up = Axis::Up;            ///< Unit length, square to the tangent.
};

/// A chain of Bezier curves through knots. Its `t` is a fraction of arc length, clamped to 0..1.
/// Without knots it is a point at the origin.
class Spline {
public:
    enum class Ends { Open, Closed };

    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots, Ends ends = Ends::Open);

    /// A smooth, upright spline through the points.
    static Spline CatmullRom(std::span<const Vec3> points, Ends ends = Ends::Open);

    SplinePoint Evaluate(float t) const;
    Vec3 EvaluatePosition(float t) const;

    float Length() const { return distances.empty() ? 0 : float(distances.back()); }
    bool IsClosed() const { return ends == Ends::Closed; }

    const std::vector<BezierKnot>& Knots() const { return knots; }
    void SetKnot(std::size_t index, const BezierKnot& knot);
    /// Curve i leads from knot i to the next.
    const std::vector<BezierCurve>& Curves() const { return curves; }

private:
    struct Place {
        std::size_t curve;
        float u;
    };

    void Measure();
    Place Locate(float t) const;

    std::vector<BezierKnot> knots;
    Ends ends = Ends::Open;
    std::vector<BezierCurve> curves;
    std::vector<double> distances;  ///< Arc length up to the end of each step; every curve has the same number.
};
