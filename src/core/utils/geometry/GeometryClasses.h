#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"

class Camera;
class CanvasScaler;

/// The game's own geometry. Where `Utils` has a function of the same name, the two differ.
namespace CGV::GeometryClasses {

/// Only ahead of the ray's origin; the zero vector for a miss.
Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray);

/// One frame of a turn that eases to its target along the arc, and ends exactly on it.
Quat SmoothDampRotation(Quat current, Quat target, float& velocity, float smoothTime);
Quat SmoothDampUnclampedRotation(Quat current, Quat target, float& velocity, float smoothTime);

struct MyBounds {
    MyBounds(Vec2 minPoint, Vec2 maxPoint) { SetMinMaxAndCenter(minPoint, maxPoint); }

    /// Leaves the centre where it was.
    void SetMinMax(Vec2 minPoint, Vec2 maxPoint);
    void SetMinMaxAndCenter(Vec2 minPoint, Vec2 maxPoint);

    Vec2 min;
    Vec2 max;
    Vec2 center;
};

/// An open chain of points; only the winding and inside tests close it.
using Outline = std::span<const Vec2>;

MyBounds GetOutlineBounds(Outline outline);
// Touching counts.
bool IsBoundAInsideBoundB(const MyBounds& boundA, const MyBounds& boundB);
bool DoBoundsIntersect(const MyBounds& boundA, const MyBounds& boundB);
/// False where the second segment starts at the first one's end, so that a chain does not cross itself.
bool LineCrossesLineSegment(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool DoSegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool DoOutlinesIntersect(Outline outlineA, Outline outlineB);
bool IsOrderClockWise(Outline verts);
bool IsPointInsideOutline(Vec2 point, Outline verts);
/// They cross, or one lies inside the other.
bool DoOutlinesCollide(Outline outlineA, Outline outlineB);

inline float SignedAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
inline Vec3 SignedAngles(Vec3 angles) { return {SignedAngle(angles.x), SignedAngle(angles.y), SignedAngle(angles.z)}; }
float GetNormalizedProgressValue(float progressValue, float refZeroValue, float refOneValue, bool clamp);

/// From the canvas's bottom left.
Vec2 WorldToCanvasPosition(const CanvasScaler& canvasScaler, const Camera& camera, Vec3 worldPosition);
// Where the view's edge is, along world x from `refPos`.
Vec3 ScreenLeftPosition(Vec3 refPos, const Camera& camera);
Vec3 ScreenRightPosition(Vec3 refPos, const Camera& camera);

/// Draws the chain at z = 0, its colour running from `start` to `end`.
void DebugLine(Outline verts, Color start, Color end);
/// A list, unlike an array or a span, draws nothing.
inline void DebugLine(const std::vector<Vec2>&, Color, Color) {}

}  // namespace CGV::GeometryClasses

namespace GeometryClasses = CGV::GeometryClasses;
