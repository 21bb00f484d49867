/*
 * Reads and writes splines as lists of points, joins their knots and evaluates them in world
 * space. The splines themselves stay in the object's frame, and Evaluate applies the transform on
 * each call.
 */
#include "engine/paths/SplineContainer.h"

/// The Catmull-Rom spline through `points`.
template <>
struct Codec<Spline> {
    static constexpr ValueKind Kind = ValueKind::Other;

    static void Read(const Value& from, Spline& into, const ReadContext&) {
        from.AllowKeys({"points", "closed"});
        // A missing `closed` means an open spline.
        const bool isClosed = from.Find("closed") && from["closed"].AsBool();
        into = Spline::CatmullRom(FromValue<std::vector<Vec3>>(from["points"]),
                                  isClosed ? Spline::Ends::Closed : Spline::Ends::Open);
    }

    // Keeps only the knots' positions; reading makes the curve through them anew.
    static Value Write(const Spline& from) {
        Value::List points;
        for (const BezierKnot& knot : from.Knots()) points.emplace_back(knot.position);
        return Value::Map{{"points", points}, {"closed", from.IsClosed()}};
    }
};

void SplineContainer::Describe(TypeBuilder<SplineContainer>& type) { type.Field("splines", &SplineContainer::splines); }

void SplineContainer::JoinKnots(KnotIndex first, KnotIndex second) {
    // Copies, so that the anchor holds even if both knots are on one spline. `at` throws for a bad
    // index before anything has changed.
    const BezierKnot anchor = splines.at(first.spline).Knots().at(first.knot);
    const BezierKnot moved = splines.at(second.spline).Knots().at(second.knot);
    splines[second.spline].SetKnot(second.knot, {anchor.position, moved.tangentIn, moved.tangentOut, anchor.rotation});
}

SplinePoint SplineContainer::Evaluate(float t, std::size_t spline) const {
    const SplinePoint local = splines.at(spline).Evaluate(t);
    const Transform& frame = GetTransform();
    // The object's scale can stretch the tangent, so it is brought back to unit length.
    return {frame.TransformPoint(local.position), Normalized(frame.TransformVector(local.tangent)),
            frame.TransformDirection(local.up)};
}
