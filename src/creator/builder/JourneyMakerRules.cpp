// The placement rules of a candidate piece. Each refusal has an id:
//   1 its end lies outside the ground        2 it crosses an existing piece
//   3 it repeats an existing piece           4 it repeats one the other way round
//   5 it meets a knot at an angle            6 an obstacle stands in its way
//   7 it runs against a bridge, or against the piece that it steps back over
#include "core/utils/geometry/GeometryUtils.h"
#include "creator/builder/JourneyMaker.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float Square = 0.01f;       ///< Positions closer than this, squared, are one node.
constexpr float Across = 0.01f;       ///< |dot| below this: perpendicular.
constexpr float Along = 0.99f;        ///< |dot| above this: in line.
constexpr float SweepHeight = 30;     ///< Obstacle rays start this far above the candidate's points...
constexpr float SweepLength = 35;     ///< ...and reach this far down.
constexpr float TangentShare = 0.4f;  ///< As the rails' own splines.
constexpr float SweepSteps[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

bool Matches(Vec3 a, Vec3 b) { return SqrDistance(a, b) < Square; }

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

float DotOf(Quat a, Quat b) { return JourneyMaker::DotOfRotatedForwardVectors(a, b); }

bool IsOutside(const Bounds& ground, Vec3 end) {
    const Vec3 centre = ground.Center(), extents = ground.Extents();
    return end.x < centre.x - extents.x || end.z > centre.z + extents.z || end.x > centre.x + extents.x ||
           end.z < centre.z - extents.z;
}

/// The rules of a bridge's own knots.
bool ConflictsWithBridge(const TrainRails& piece, Vec3 start, Quat startRot, Vec3 end, Quat endRot) {
    const BezierKnot &first = piece.FirstKnot(), &last = piece.LastKnot(), &middle = piece.Knots()[1];
    const Vec3 middleAtEnd(middle.position.x, end.y, middle.position.z);
    return (Matches(end, first.position) && DotOf(first.rotation, endRot) < -Along) ||
           (Matches(end, last.position) && DotOf(last.rotation, endRot) > Along) ||
           (Matches(start, first.position) && DotOf(first.rotation, startRot) > Along) ||
           (Matches(start, last.position) && DotOf(last.rotation, startRot) < -Along) ||
           (Matches(end, middleAtEnd) && std::abs(DotOf(middle.rotation, endRot)) > Along);
}

/// After a back-step the candidate is the second cell of a bridge: its end must not run into the piece it crosses.
bool ConflictsAfterBackStep(const TrainRails& piece, Vec3 start, Vec3 end, Quat endRot) {
    const BezierKnot &first = piece.FirstKnot(), &last = piece.LastKnot();
    return (Matches(end, first.position) && DotOf(endRot, first.rotation) < -Along) ||
           (Matches(end, last.position) && DotOf(endRot, last.rotation) > Along) ||
           (Matches(start, first.position) && DotOf(endRot, first.rotation) > Along) ||
           (Matches(start, last.position) && DotOf(endRot, last.rotation) < -Along);
}

int PieceError(const TrainRails& piece, Vec3 start, Quat startRot, Vec3 end, Quat endRot, Vec2 p1, Vec2 p2,
               bool steppedBack) {
    const BezierKnot &first = piece.FirstKnot(), &last = piece.LastKnot();
    if (Matches(start, first.position) && Matches(end, last.position)) return 3;
    if (Matches(start, last.position) && Matches(end, first.position)) return 4;
    if (Quobbin::Utils::DoSegmentsIntersect2D(p1, p2, Flat(first.position), Flat(last.position))) return 2;
    if ((Matches(end, first.position) && std::abs(DotOf(first.rotation, endRot)) < Along) ||
        (Matches(end, last.position) && std::abs(DotOf(last.rotation, endRot)) < Along)) {
        return 5;
    }
    if (piece.Knots().size() == 3 && ConflictsWithBridge(piece, start, startRot, end, endRot)) return 7;
    if (steppedBack && ConflictsAfterBackStep(piece, start, end, endRot)) return 7;
    return 0;
}

bool IsBlocked(Vec3 start, Quat startRot, Vec3 end, Quat endRot, LayerMask obstacles) {
    const float reach = TangentShare * Distance(start, end);
    const Spline sweep(
        {{.position = start,
          .tangentIn = Axis::Back * reach,
          .tangentOut = Axis::Forward * reach,
          .rotation = startRot},
         {.position = end, .tangentIn = Axis::Back * reach, .tangentOut = Axis::Forward * reach, .rotation = endRot}});
    for (const float t : SweepSteps) {
        const Vec3 point = sweep.EvaluatePosition(t);
        if (Physics::Raycast({point + SweepHeight * Axis::Up, Axis::Down}, SweepLength, obstacles)) return true;
    }
    return false;
}

}  // namespace

bool JourneyMaker::CanPlaceNewRailSegment(int& errorID, Vec3 startNodePos, Quat startNodeRotation, Vec3 endNodePos,
                                          Quat endNodeRotation) const {
    errorID = 0;
    if (IsOutside(groundBounds, endNodePos)) return errorID = 1, false;

    const Vec3 chord = endNodePos - startNodePos;
    const Vec2 p1 = Flat(startNodePos + 0.01f * chord), p2 = Flat(startNodePos + 0.98f * chord);

    // A start that lies on a knot across its way is the second cell of a bridge: test from the bridge's start.
    Vec3 start = startNodePos;
    bool steppedBack = false;
    for (const Ref<TrainRails>& piece : *railSegments) {
        const BezierKnot &first = piece->FirstKnot(), &last = piece->LastKnot();
        if ((Matches(start, first.position) && std::abs(DotOf(startNodeRotation, first.rotation)) < Across) ||
            (Matches(start, last.position) && std::abs(DotOf(startNodeRotation, last.rotation)) < Across)) {
            start -= chord;
            steppedBack = true;
            break;
        }
    }

    for (const Ref<TrainRails>& piece : *railSegments) {
        errorID = PieceError(*piece, start, startNodeRotation, endNodePos, endNodeRotation, p1, p2, steppedBack);
        if (errorID != 0) return false;
    }
    if (IsBlocked(start, startNodeRotation, endNodePos, endNodeRotation, obstacleLayerMask)) return errorID = 6, false;
    return true;
}
