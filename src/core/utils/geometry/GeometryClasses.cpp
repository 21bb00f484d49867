/*
 * Tests 2D outlines for crossing, containment and winding, and adds helpers for turns, view edges
 * and debug lines. DoOutlinesCollide ties the outline tests together: it compares bounds first,
 * then edges pair by pair, and last looks for one outline inside the other. The edge tests rest on
 * the sign of Cross2D, the inside test on IsOrderClockWise.
 */
#include "core/utils/geometry/GeometryClasses.h"

#include "core/utils/ScreenUtils.h"
#include "core/utils/geometry/GeometryUtils.h"
#include "engine/render/Graphics.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace CGV::GeometryClasses {
namespace {

float Cross2D(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Tests a single point of `inner`, so it relies on the caller having ruled out crossing edges
// first. The check for empty must come first: `front` needs a point, and the inverted bounds of an
// empty outline would pass as inside.
bool Encloses(Outline outer, Outline inner) {
    return !inner.empty() && IsBoundAInsideBoundB(GetOutlineBounds(inner), GetOutlineBounds(outer)) &&
           IsPointInsideOutline(inner.front(), outer);
}

Vec3 ViewEdge(Vec3 refPos, const Camera& camera, float viewportX, Vec3 outwards) {
    // Starts level with the camera because `refPos` may already lie beyond the edge, where a ray
    // going outwards would miss the plane.
    const Vec3 start = Utils::With(refPos, {.x = camera.GetTransform().Position().x});
    return GetPlaneAndRayIntersectionPoint(Utils::ViewSidePlane(camera, viewportX), {start, outwards});
}

}  // namespace

Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray) {
    return Utils::GetPlaneAndRayIntersectionPoint(plane, ray, false);
}

Quat SmoothDampRotation(Quat current, Quat target, float& velocity, float smoothTime) {
    const auto fraction = Utils::SmoothTurnFraction(current, target, velocity, smoothTime);
    return fraction ? Slerp(current, target, *fraction) : target;
}

Quat SmoothDampUnclampedRotation(Quat current, Quat target, float& velocity, float smoothTime) {
    return Utils::SmoothDampRotationUnclamped(current, target, velocity, smoothTime);
}

void MyBounds::SetMinMax(Vec2 minPoint, Vec2 maxPoint) {
    min = minPoint;
    max = maxPoint;
}

void MyBounds::SetMinMaxAndCenter(Vec2 minPoint, Vec2 maxPoint) {
    SetMinMax(minPoint, maxPoint);
    center = (min + max) / 2.0f;
}

MyBounds GetOutlineBounds(Outline outline) {
    // Starts inverted so that the first point replaces both corners. An empty outline keeps these
    // values, and DoBoundsIntersect is then false for it.
    Vec2 min(Infinity), max(-Infinity);
    for (const Vec2& point : outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

bool IsBoundAInsideBoundB(const MyBounds& boundA, const MyBounds& boundB) {
    return !glm::any(glm::greaterThan(boundA.max, boundB.max)) && !glm::any(glm::lessThan(boundA.min, boundB.min));
}

bool DoBoundsIntersect(const MyBounds& boundA, const MyBounds& boundB) {
    return !glm::any(glm::greaterThan(boundA.min, boundB.max)) && !glm::any(glm::lessThan(boundA.max, boundB.min));
}

bool LineCrossesLineSegment(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    if (Approximately(a2, b1)) return false;
    // Each product tells on which side of the endless line through a1 and a2 an end of the second
    // segment lies. For a line from (0, 0) to (2, 0) and ends (1, 1) and (1, -1) they are 2 and
    // -2, which is a crossing. One zero is a touch; two zeros mean the segment runs along the
    // line, which does not count.
    const float startSide = Cross2D(a2 - a1, b1 - a1), endSide = Cross2D(a2 - a1, b2 - a1);
    return (startSide != 0 || endSide != 0) && startSide * endSide <= 0;
}

// One line test only shows that a segment straddles the other's endless line, so it is made both
// ways round. The swapped call also rules out a second segment that ends where the first starts.
bool DoSegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    return DoBoundsIntersect(GetOutlineBounds(std::array{a1, a2}), GetOutlineBounds(std::array{b1, b2})) &&
           LineCrossesLineSegment(a1, a2, b1, b2) && LineCrossesLineSegment(b1, b2, a1, a2);
}

bool DoOutlinesIntersect(Outline outlineA, Outline outlineB) {
    for (std::size_t a = 1; a < outlineA.size(); ++a) {
        for (std::size_t b = 1; b < outlineB.size(); ++b) {
            if (DoSegmentsIntersect(outlineA[a - 1], outlineA[a], outlineB[b - 1], outlineB[b])) return true;
        }
    }
    return false;
}

// Sums twice the signed area under each edge, with y upwards. (0, 0), (0, 1), (1, 0) gives 0 + 1 +
// 0, so clockwise. Points without area give false.
bool IsOrderClockWise(Outline verts) {
    float sum = 0;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const Vec2 next = verts[(i + 1) % verts.size()];
        sum += (next.x - verts[i].x) * (verts[i].y + next.y);
    }
    return sum > 0;
}

bool IsPointInsideOutline(Vec2 point, Outline verts) {
    if (verts.size() < 3) return false;
    bool isInside = false;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const Vec2 from = verts[i], to = verts[(i + 1) % verts.size()];
        // The upper end is left out, so a vertex shared by a rising and another rising edge counts
        // once, and a horizontal edge never counts.
        const bool isLevel = std::min(from.y, to.y) <= point.y && point.y < std::max(from.y, to.y);
        const bool isToTheRight = IsOrderClockWise(std::array{point, from, to}) == (from.y > to.y);
        // Each edge to the right of the point flips the answer, so an odd number of them means
        // inside.
        if (isLevel && isToTheRight) isInside = !isInside;
    }
    return isInside;
}

bool DoOutlinesCollide(Outline outlineA, Outline outlineB) {
    if (!DoBoundsIntersect(GetOutlineBounds(outlineA), GetOutlineBounds(outlineB))) return false;
    return DoOutlinesIntersect(outlineA, outlineB) || Encloses(outlineB, outlineA) || Encloses(outlineA, outlineB);
}

float GetNormalizedProgressValue(float progressValue, float refZeroValue, float refOneValue, bool clamp) {
    const float progress = (progressValue - refZeroValue) / (refOneValue - refZeroValue);
    return clamp ? Clamp01(progress) : progress;
}

Vec2 WorldToCanvasPosition(const CanvasScaler& canvasScaler, const Camera& camera, Vec3 worldPosition) {
    // Multiplying by the aspect puts both axes in view heights. With an aspect of 2 and a
    // reference height of 1000, the view's middle is (1000, 500); the reference width plays no
    // part.
    return Vec2(camera.WorldToViewportPoint(worldPosition)) * Vec2(camera.Aspect(), 1) *
           canvasScaler.ReferenceResolution().y;
}

Vec3 ScreenLeftPosition(Vec3 refPos, const Camera& camera) { return ViewEdge(refPos, camera, 0, Axis::Left); }

Vec3 ScreenRightPosition(Vec3 refPos, const Camera& camera) { return ViewEdge(refPos, camera, 1, Axis::Right); }

void DebugLine(Outline verts, Color start, Color end) {
    for (std::size_t i = 0; i + 1 < verts.size(); ++i) {
        // Each segment takes the colour of its starting point: three points give the fractions 0
        // and 0.5. The loop needs two points to run, so the divisor is never zero.
        const Color color = Lerp(start, end, float(i) / float(verts.size() - 1));
        Graphics::Get().debugLines.Add({verts[i], 0}, {verts[i + 1], 0}, color);
    }
}

}  // namespace CGV::GeometryClasses
