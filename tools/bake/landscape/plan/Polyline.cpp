/*
 * Cuts a spline into short pieces and finds the one nearest to a map point. Runs of pieces share a
 * flat box, so Find can skip whole blocks. Distances ignore height, which HeightBeside works out
 * separately from the curve's headings.
 */
#include "bake/landscape/plan/Polyline.h"

#include <algorithm>

#include "bake/landscape/plan/Extent.h"

namespace Bake::Landscape {

namespace {

constexpr float PieceLength = 0.5f;
constexpr size_t PiecesPerBlock = 12;

}  // namespace

Polyline::Polyline(const Spline& curve) {
    // A length of 3.2 gives 7 pieces and 8 points; even the shortest curve gets one piece.
    const size_t pieces = std::max(CeilToInt(curve.Length() / PieceLength), 1);
    for (size_t i = 0; i <= pieces; ++i) {
        const SplinePoint point = curve.Evaluate(float(i) / pieces);
        points.push_back(point.position);
        headings.push_back(Normalized(OnMap(point.tangent)));
    }
    for (size_t piece = 0; piece < pieces; ++piece) {
        if (piece % PiecesPerBlock == 0) blocks.push_back(Bounds::Empty());
        for (const Vec3& end : {points[piece], points[piece + 1]}) blocks.back().Encapsulate(AtHeight(OnMap(end), 0));
    }
}

Bounds Polyline::Box() const {
    Bounds box = Bounds::Empty();
    for (const Bounds& block : blocks) box.Encapsulate(block);
    return box;
}

Polyline::Nearest Polyline::Find(Vec2 point, float reach) const {
    const auto gapTo = [&](const Bounds& block) {
        return SqrDistance(OnMap(block.ClosestPoint(AtHeight(point, 0))), point);
    };
    // The nearest block holds a point no farther off than this, which rules out most others unseen.
    reach = std::min(reach, std::sqrt(gapTo(std::ranges::min(blocks, {}, gapTo))) + PieceLength * PiecesPerBlock);

    Nearest nearest;
    for (size_t block = 0; block < blocks.size(); ++block) {
        // gapTo returns squared distances, so the reach is squared too.
        if (gapTo(blocks[block]) > reach * reach) continue;
        const size_t end = std::min((block + 1) * PiecesPerBlock, points.size() - 1);
        for (size_t piece = block * PiecesPerBlock; piece < end; ++piece) {
            const Nearest candidate = FindOnPiece(piece, point);
            if (candidate.distance > reach) continue;
            nearest = candidate;
            nearest.point.y = HeightBeside(piece, point);
            // Shrinking the reach makes later pieces and blocks beat or equal the best so far. If
            // none comes within reach, the distance stays infinite.
            reach = candidate.distance;
        }
    }
    return nearest;
}

Polyline::Nearest Polyline::FindOnPiece(size_t piece, Vec2 point) const {
    const Vec3 from = points[piece];
    const Vec3 to = points[piece + 1];
    const Vec2 span = OnMap(to - from);
    // Left unclamped for the overshoot below, while Lerp keeps the foot on the piece. TinyLength
    // guards a piece with no length on the map.
    const float along = Dot(point - OnMap(from), span) / std::max(SqrLength(span), TinyLength);
    const Vec3 foot = Lerp(from, to, along);
    // Counts only beyond the line's two ends: 1.6 along the last piece gives 0.6 * 0.5 = 0.3.
    const float overshoot = std::max(piece == 0 ? -along : 0, piece + 2 == points.size() ? along - 1 : 0);
    return {Distance(OnMap(foot), point), foot, std::max(overshoot, 0.0f) * PieceLength};
}

/// Goes by the curve's own normals. Those of the straight pieces would leave terraces on the outside of a bend.
float Polyline::HeightBeside(size_t piece, Vec2 point) const {
    const float past = Dot(point - OnMap(points[piece]), headings[piece]);
    const float before = Dot(OnMap(points[piece + 1]) - point, headings[piece + 1]);
    const float along = past / std::max(past + before, TinyLength);
    // With 0.1 past and 0.3 before, the height is a quarter of the way along. The clamp stops it
    // running more than one piece beyond either end.
    return LerpUnclamped(points[piece].y, points[piece + 1].y, Clamp(along, -1, 2));
}

}  // namespace Bake::Landscape
