#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Ray.h"
#include "engine/scene/SceneComponent.h"
#include "engine/spline/Spline.h"

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class ObjectTemplate;
class ParticleSystem;
class TrainRails;
class TrainRailsFoundation;

/// The segments that a train may use. A journey and its trains share one list, so a junction changes it for all.
using RailList = std::vector<Ref<TrainRails>>;

/// A place on the rails.
struct RailPoint {
    Ref<TrainRails> rails;
    Vec3 point;
    float t = 0;  ///< A fraction of the segment's length; a little outside 0..1 at and beyond its ends.
};

/// One segment of track: a spline in world space through the children of `nodesOnlyParent`, with its sleepers and
/// rails.
class TrainRails : public SceneComponent {
public:
    static constexpr float trackWidth = 1.64f;
    static constexpr float sleepersHeight = 0.12f;
    static constexpr float railWidth = 0.35f;
    static constexpr float railHeight = 0.16f;
    /// What `CalculateDistanceDiff` gives for segments that do not meet.
    static constexpr float NotConnected = 999999;

    static void Describe(TypeBuilder<TrainRails>& type);

    const Spline& MainSpline() const { return mainSpline; }
    const std::vector<BezierKnot>& Knots() const { return mainSpline.Knots(); }
    // These two throw for a segment without nodes.
    const BezierKnot& FirstKnot() const { return Knots().at(0); }
    const BezierKnot& LastKnot() const { return Knots().at(Knots().size() - 1); }
    /// Evenly spaced along the spline, at most a unit apart.
    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return mainSplineLength; }
    /// Creator mode may not delete it.
    bool IsPermanent() const { return isPermanent; }

    /// Appends a node at a pose in world space, and rebuilds nothing.
    void AddNode(Vec3 position, Quat rotation);
    /// Builds everything from the nodes. `updateEdgeElements` also throws the foundation's decorations away first.
    void UpdateRails(bool updateEdgeElements);
    /// Replaces the spline, and leaves the nodes and the visible track as they are.
    void SetKnots(std::vector<BezierKnot> newKnots);
    /// Moves the spline, in whichever direction it runs now, and the visible track. The nodes stay as they are.
    void ShiftTrack(Vec3 offset);
    void CachePoints(float pointsSpacing);

    RailPoint FindClosestPoint(Vec3 from);
    /// The earlier of two that are equally near. Without any segment, no rails and the reference point itself.
    static RailPoint ClosestPointInRails(std::span<const Ref<TrainRails>> trainRails, Vec3 referencePoint);
    /// Whether one ends where the other begins.
    static bool AreSegmentsConnected(const TrainRails& segmentA, const TrainRails& segmentB);
    /// Along the rails, positive in the segments' direction.
    static float CalculateDistanceDiff(const TrainRails& fromSegment, float fromSeg_T_Value,
                                       const TrainRails& toSegment, float toSeg_T_Value);

    /// Sets `closest` to the place nearest the ray. False when there is none, or it lies beyond the far end.
    bool ProjectRay(const Ray& ray, RailPoint& closest);
    /// False when no point of the segment is well in front of the camera.
    bool FindClosestPointFromScreenPos(Vec2 screenPos, const Camera& cam, RailPoint& closest);

    bool IsHighlighted() const { return isHighlighted; }
    /// A pulsing glow over the rails.
    void SetHighlighted(bool highlighted);

private:
    void OnCreated() override;

    bool HaveNodesChanged() const;
    std::vector<BezierKnot> KnotsFromNodes() const;
    bool EndsWhereBegins(const TrainRails& next) const;
    float Spacing() const { return mainSplineLength / float(points.size() - 1); }
    /// For a place at the first or last point, `along` being its parameter on the first or last piece.
    float EndT(bool isLast, float along) const {
        return ((isLast ? mainSplineLength : 0) + Spacing() * along) / mainSplineLength;
    }

    void LaySleepers();
    void RenderRails();
    TimedRoutine Pulse(Ref<Material> material);

    Ref<Transform> nodesOnlyParent;
    float sleeperSpacing = 1;
    Ref<MeshRenderer> railsRenderer;  ///< Its object must stand at the world's origin.
    AssetRef<ObjectTemplate> sleeperTemplate;
    Ref<Transform> sleepersParent;
    bool autoAlignWithTerrain = false;
    LayerMask terrainLayerMask;
    bool isPermanent = false;
    Ref<ParticleSystem> highlightGlitterPS;

    Spline mainSpline;
    float mainSplineLength = 0;
    std::vector<Vec3> points{Vec3()};
    std::vector<Ref<SceneObject>> sleepers;
    AssetRef<Mesh> railsMesh;
    Ref<TrainRailsFoundation> trainRailsFoundation;
    bool isHighlighted = false;
    Ref<SceneObject> highlightedGO;
    int highlightRoutineID = 0;  ///< Only the latest pulse goes on.
};
