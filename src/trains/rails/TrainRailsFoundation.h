#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneComponent.h"

class Mesh;
class MeshRenderer;
class ObjectTemplate;
class TrainRails;

/// An embankment under the segment on the same object, with things scattered along its edges, on its slopes and on
/// the ground beside it.
class TrainRailsFoundation : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainRailsFoundation>& type);

    /// `verticalOffset` is how far below the spline its top lies.
    void RenderFoundation(const TrainRails& rails, float trackWidth, float verticalOffset, LayerMask terrain,
                          bool updateEdgeElements);

private:
    /// A line down the slope.
    struct Slope {
        Vec3 Outward() const { return Normalized(ProjectOnPlane(foot - top, Axis::Up)); }

        Vec3 top;
        Vec3 foot;
    };

    using Elements = std::vector<Ref<SceneObject>>;

    void MeasureHeights(const TrainRails& rails, float verticalOffset, LayerMask terrain);
    void BuildMesh(const TrainRails& rails, float trackWidth, float verticalOffset);
    void LayEdgeElements(LayerMask terrain, bool updateEdgeElements);
    void LayAlongEdges(LayerMask terrain);
    void LayOnSlopes();
    void LayOnGround(LayerMask terrain);

    /// Up the right edge, then back down the left one.
    std::vector<Slope> EdgeLoop() const;
    std::vector<Slope> PickPlaces(float baseSpacing, float randomSpacing) const;
    void Place(Elements& laid, std::size_t index, const AssetRef<ObjectTemplate>& original, Vec3 position, float scale);

    Ref<MeshRenderer> foundationRenderer;  ///< Its object must stand at the world's origin.
    float baseSideExtent = 0.75f;
    float baseFoundationHeight = 0.25f;
    AssetRef<ObjectTemplate> edgeElementTemplate;
    float edgeElementBaseSpacing = 1;
    float edgeElementRandomSpacing = 1;
    AnimationCurve edgeElemntSizeCurve = AnimationCurve::Linear(0, 0.33f, 1, 1);
    AssetRef<ObjectTemplate> faceElementTemplate;
    float faceElementBaseSpacing = 1;
    float faceElementRandomSpacing = 1;
    AnimationCurve faceElemntSizeCurve = AnimationCurve::Linear(0, 0.33f, 1, 1);
    std::vector<AssetRef<ObjectTemplate>> surroundingElementsTemplates;
    float surroundingElementBaseSpacing = 1;
    float surroundingElementRandomSpacing = 1;
    AnimationCurve surroundingElemntsDistanceCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float sidesMultiplier = 1;

    Elements edgeElements;
    Elements faceElements;
    Elements surroundingElements;
    AnimationCurve foundationHeightCurve;  ///< Of the track above the ground, along the segment.
    AssetRef<Mesh> foundationMesh;
};
