/*
 * Models a jump as two eased pieces joined at an apex. The constructor samples a Bezier only to
 * find the apex height, then derives the share of time spent rising. Evaluate uses that share to
 * choose the piece and rescale time within it.
 */
#include "core/curves/JumpCurve.h"

#include <algorithm>

#include "core/curves/Bezier.h"
#include "engine/math/Scalar.h"
#include "engine/render/Graphics.h"

namespace Quobbin {
namespace {

constexpr float AcrossShare = 0.75f;
constexpr float LeastHeight = 3;
constexpr int Quality = 20;
constexpr int DebugPieces = 20;

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

JumpCurve::JumpCurve(Vec3 startPos, Vec3 targetPos, float jumpHeightMultiplier)
    : startPoint(startPos), endPoint(targetPos) {
    const float height = std::max(AcrossShare * Length(Flat(targetPos - startPos)), LeastHeight) * jumpHeightMultiplier;
    const Vec3 lift = Axis::Up * height;
    const Bezier arc(Quality, startPos, startPos + lift, targetPos + lift, targetPos);
    float apex = arc.Points.front().y;
    for (const Vec3& point : arc.Points) apex = std::max(apex, point.y);
    // Rise and fall times under a gravity of 1. Gravity cancels out in the ratio: a rise of 4 and
    // a fall of 1 give 2.83 and 1.41, so the share is 2/3.
    const float up = std::sqrt(2 * std::max(apex - startPos.y, 0.0f));
    const float whole = std::sqrt(2 * std::max(apex - targetPos.y, 0.0f)) + up;
    // A jump with neither rise nor fall has no duration to divide by.
    upDurationNormalized = whole > 0 ? up / whole : 0;
    // Placing the apex at the time share keeps the speed across constant through both pieces.
    midPoint = LerpUnclamped(startPos, targetPos, std::min(upDurationNormalized, 1.0f));
    midPoint.y = apex;
}

Vec3 JumpCurve::Evaluate(float t) const {
    const float f = upDurationNormalized;
    if (t < f) {
        // Here t < f and t at or above 0 imply f > 0, so the division holds.
        const float u = t / f;
        Vec3 point = LerpUnclamped(startPoint, midPoint, Clamp01(u));
        // Decelerating rise: half way through the time, u * (2 - u) is already 0.75 of the height.
        point.y = startPoint.y + Clamp01(u * (2 - u)) * (midPoint.y - startPoint.y);
        return point;
    }
    // With f = 1 there is no falling piece, so the result is the end point.
    const float v = f < 1 ? (t - f) / (1 - f) : 1;
    Vec3 point = LerpUnclamped(midPoint, endPoint, Clamp01(v));
    // Accelerating fall: half the time covers a quarter of the drop.
    point.y = midPoint.y + std::min(v * v, 1.0f) * (endPoint.y - midPoint.y);
    return point;
}

float JumpCurve::CalculateTotalJumpDuration(float g) const {
    // Each part is the free-fall time sqrt(2h / g), so g must be above zero. A rise and a fall of
    // 5 under g = 10 take 1 + 1 = 2 seconds.
    return std::sqrt(2 * (midPoint.y - startPoint.y) / g) + std::sqrt(2 * (midPoint.y - endPoint.y) / g);
}

void JumpCurve::Debug(Color startColor, Color endColor) const {
    DebugLines& lines = Graphics::Get().debugLines;
    Vec3 from = startPoint;
    for (int i = 1; i < DebugPieces; ++i) {
        const float t = static_cast<float>(i) / DebugPieces;
        const Vec3 to = Evaluate(t);
        lines.Add(from, to, LerpUnclamped(startColor, endColor, t));
        from = to;
    }
}

}  // namespace Quobbin
