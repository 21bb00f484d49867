/*
 * Builds the embankment under a segment and strews decorations along it. The steps depend on their
 * order: heights measured under the knots fill a curve, the curve shapes a mesh of four-cornered
 * rings, and the decorations take their places from the vertices of that finished mesh.
 * Decorations stay in lists and are reused by index, with the surplus destroyed. Their places are
 * drawn at random, so a rebuild spreads them anew even when it keeps the objects.
 */
#include "trains/rails/TrainRailsFoundation.h"

#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/rails/TrackGeometry.h"
#include "trains/rails/TrainRails.h"

namespace {

// Runs across the bank from the left foot over the top to the right foot. The values index the
// vertices within a ring, so the corner list in BuildMesh must keep this order. RingSize is the
// count, 4.
enum RingCorner : std::uint32_t { LeftFoot, LeftTop, RightTop, RightFoot, RingSize };

}  // namespace

void TrainRailsFoundation::Describe(TypeBuilder<TrainRailsFoundation>& type) {
    using Self = TrainRailsFoundation;
    type.Field("foundationRenderer", &Self::foundationRenderer);
    type.Field("baseSideExtent", &Self::baseSideExtent);
    type.Field("baseFoundationHeight", &Self::baseFoundationHeight);
    type.Field("edgeElementTemplate", &Self::edgeElementTemplate);
    type.Field("edgeElementBaseSpacing", &Self::edgeElementBaseSpacing);
    type.Field("edgeElementRandomSpacing", &Self::edgeElementRandomSpacing);
    type.Field("edgeElemntSizeCurve", &Self::edgeElemntSizeCurve);
    type.Field("faceElementTemplate", &Self::faceElementTemplate);
    type.Field("faceElementBaseSpacing", &Self::faceElementBaseSpacing);
    type.Field("faceElementRandomSpacing", &Self::faceElementRandomSpacing);
    type.Field("faceElemntSizeCurve", &Self::faceElemntSizeCurve);
    type.Field("surroundingElementsTemplates", &Self::surroundingElementsTemplates);
    type.Field("surroundingElementBaseSpacing", &Self::surroundingElementBaseSpacing);
    type.Field("surroundingElementRandomSpacing", &Self::surroundingElementRandomSpacing);
    type.Field("surroundingElemntsDistanceCurve", &Self::surroundingElemntsDistanceCurve);
    type.Field("sidesMultiplier", &Self::sidesMultiplier);
}

void TrainRailsFoundation::RenderFoundation(const TrainRails& rails, float trackWidth, float verticalOffset,
                                            LayerMask terrain, bool updateEdgeElements) {
    // Its own collider must not pass for the ground.
    const auto collider = foundationRenderer->GetObject().GetOrAddComponent<MeshCollider>();
    collider->SetMesh(nullptr);
    MeasureHeights(rails, verticalOffset, terrain);
    BuildMesh(rails, trackWidth, verticalOffset);
    LayEdgeElements(terrain, updateEdgeElements);
    // Set only after the last raycast, since laying the decorations probes the terrain too.
    collider->SetMesh(foundationMesh);
}

void TrainRailsFoundation::MeasureHeights(const TrainRails& rails, float verticalOffset, LayerMask terrain) {
    constexpr float ProbeDepth = 100, Clearance = 0.1f;
    foundationHeightCurve = {};
    float distance = 0;
    for (std::size_t i = 0; i < rails.Knots().size(); ++i) {
        // Adds up the curves before this knot, so that the key's time is a fraction of the length,
        // as `t` is for the rings in BuildMesh.
        if (i > 0) distance += rails.MainSpline().Curves()[i - 1].SampledLength(30);
        const auto ground = Physics::Raycast({rails.Knots()[i].position, Axis::Down}, ProbeDepth, terrain);
        const float t = rails.Length() > 0 ? distance / rails.Length() : 0;
        // Ground 1.5 below the knot with an offset of 0.2 gives 1.5 - 0.2 - 0.1 = 1.2. A node
        // aligned on level ground stands 0.3 above it and gives 0. So does a knot with no ground
        // within reach.
        foundationHeightCurve.AddKey({t, ground ? ground->distance - verticalOffset - Clearance : 0});
    }
}

void TrainRailsFoundation::BuildMesh(const TrainRails& rails, float trackWidth, float verticalOffset) {
    constexpr float RingSpacing = 2, NarrowestSlope = 0.1f;
    const float halfTop = trackWidth / 2 + baseSideExtent;
    const std::vector<SplinePoint> rings = TrackGeometry::Sample(rails.MainSpline(), RingSpacing);

    MeshData mesh;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // A spline of no length has one ring, for which the division would be 0 / 0.
        const float t = i == 0 ? 0 : float(i) / float(rings.size() - 1);
        // Doubling sinks the feet into the ground: a height of 1.2 gives a drop of 2.4 and a depth
        // of 2.6, where the ground was found at 1.5.
        const float drop = 2 * foundationHeightCurve.Evaluate(t), depth = drop + verticalOffset;
        // The deeper the bank, the steeper its sides. With a track width of 1.64, a drop of 0
        // spreads each foot by 1.64, a drop of 1 by 0.64, and anything beyond 1.54 by 0.1, each
        // times sidesMultiplier.
        const float foot = halfTop + sidesMultiplier * Clamp(trackWidth - drop, NarrowestSlope, trackWidth);
        const std::array<Vec3, RingSize> corners{
            {{-foot, -depth, 0}, {-halfTop, -verticalOffset, 0}, {halfTop, -verticalOffset, 0}, {foot, -depth, 0}}};
        const float u = t * rails.Length() / (2 * halfTop + 2 * baseFoundationHeight);
        for (std::size_t corner = 0; corner < RingSize; ++corner) {
            mesh.vertices.push_back(
                {.position = rings[i].position + rings[i].Rotation() * corners[corner], .uv = {u, float(corner) / 3}});
        }
    }
    // Three strips: the left slope, the top and the right slope. The underside stays open.
    for (const std::uint32_t corner : {LeftFoot, LeftTop, RightTop})
        TrackGeometry::JoinRings(mesh, RingSize, corner, corner + 1);
    mesh.RecalculateNormals();

    if (!foundationMesh) foundationRenderer->mesh = foundationMesh = MakeAsset<Mesh>();
    foundationMesh->SetData(std::move(mesh));
}

void TrainRailsFoundation::LayEdgeElements(LayerMask terrain, bool updateEdgeElements) {
    for (Elements* laid : {&edgeElements, &faceElements, &surroundingElements}) {
        // Without this, existing objects are only moved and rescaled, and keep the template they
        // were made from.
        if (updateEdgeElements) TrackGeometry::DestroyFrom(*laid, 0);
        TrackGeometry::ForgetIfAnyIsGone(*laid);
    }
    if (edgeElementTemplate) LayAlongEdges(terrain);
    if (faceElementTemplate) LayOnSlopes();
    if (!surroundingElementsTemplates.empty()) LayOnGround(terrain);
}

void TrainRailsFoundation::LayAlongEdges(LayerMask terrain) {
    constexpr float OutwardNudge = 0.1f;
    std::size_t count = 0;
    for (const Slope& slope : PickPlaces(edgeElementBaseSpacing, edgeElementRandomSpacing)) {
        // Follows the slope from its top down to its foot and no farther, to find where it enters
        // the terrain. If nothing is hit, the foot itself is used.
        const auto ground =
            Physics::Raycast({slope.top, slope.foot - slope.top}, Distance(slope.top, slope.foot), terrain);
        const Vec3 position = ground ? ground->point + slope.Outward() * OutwardNudge : slope.foot;
        Place(edgeElements, count++, edgeElementTemplate, position, edgeElemntSizeCurve.Evaluate(Random::Value()));
    }
    TrackGeometry::DestroyFrom(edgeElements, count);
}

void TrainRailsFoundation::LayOnSlopes() {
    std::size_t count = 0;
    for (const Slope& slope : PickPlaces(faceElementBaseSpacing, faceElementRandomSpacing)) {
        const float scale = faceElemntSizeCurve.Evaluate(Random::Value());
        // A random share of the way down, 0 being the top edge and 1 the foot.
        Place(faceElements, count++, faceElementTemplate, Lerp(slope.top, slope.foot, Random::Value()), scale);
    }
    TrackGeometry::DestroyFrom(faceElements, count);
}

void TrainRailsFoundation::LayOnGround(LayerMask terrain) {
    constexpr float SteepestDegrees = 20;
    std::size_t count = 0;
    for (const Slope& slope : PickPlaces(surroundingElementBaseSpacing, surroundingElementRandomSpacing)) {
        const Vec3 beside = slope.foot + slope.Outward() * surroundingElemntsDistanceCurve.Evaluate(Random::Value());
        // Starts one unit above the foot's height and reaches one below it, so ground farther off
        // in either direction does not count.
        const auto ground = Physics::Raycast({beside + Axis::Up, Axis::Down}, 2, terrain);
        // Skipped places do not advance `count`, so the list stays without gaps.
        if (!ground || Angle(ground->normal, Axis::Up) >= SteepestDegrees) continue;
        // The choice matters only when Place has to create an object; a reused one keeps its old
        // look.
        const auto& original = surroundingElementsTemplates[Random::Index(surroundingElementsTemplates.size())];
        Place(surroundingElements, count++, original, ground->point, 1);
    }
    TrackGeometry::DestroyFrom(surroundingElements, count);
}

std::vector<TrainRailsFoundation::Slope> TrainRailsFoundation::EdgeLoop() const {
    const std::vector<Vertex>& vertices = foundationMesh->Data().vertices;
    const std::size_t rings = vertices.size() / RingSize;
    // One round trip, up the right side and back down the left. Three rings give R0, R1, R2, L2,
    // L1, L0.
    std::vector<Slope> loop(2 * rings);
    for (std::size_t i = 0; i < rings; ++i) {
        const auto corner = [&](RingCorner which) { return vertices[i * RingSize + which].position; };
        loop[i] = {corner(RightTop), corner(RightFoot)};
        loop[2 * rings - 1 - i] = {corner(LeftTop), corner(LeftFoot)};
    }
    return loop;
}

std::vector<TrainRailsFoundation::Slope> TrainRailsFoundation::PickPlaces(float baseSpacing,
                                                                          float randomSpacing) const {
    const std::vector<Slope> loop = EdgeLoop();
    // Distance along the top edges up to each entry of the loop. It never decreases, which the
    // binary search below needs.
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < loop.size(); ++i)
        reached.push_back(reached.back() + Distance(loop[i - 1].top, loop[i].top));

    // With three rings, piece 2 leads from R2 across the track to L2, and piece 4 is the last.
    // Sampling yields at least one ring, so the loop has two entries or more and neither
    // subtraction goes below zero.
    const std::size_t crossing = loop.size() / 2 - 1, lastPiece = loop.size() - 2;
    std::vector<Slope> places;
    // A spacing of zero would never reach the end of the loop, so it yields no places.
    for (int step = 0; baseSpacing > 0 && step * baseSpacing < reached.back(); ++step) {
        // With a base spacing of 2 and a random share of 0.5, step 3 lands between 6 and 7.
        // Keeping the target at zero or above ensures that the search finds a piece.
        const float target = std::max((step + Random::Value() * randomSpacing) * baseSpacing, 0.0f);
        // The last entry at or before the target: distances 0, 2, 4 and a target of 3 give piece
        // 1.
        const std::size_t piece = std::ranges::upper_bound(reached, target) - reached.begin() - 1;
        // Leaves out the crossing, the last piece and targets past the end, which also keeps
        // `piece + 1` inside the loop.
        if (piece == crossing || piece >= lastPiece) continue;
        const float along = InverseLerp(reached[piece], reached[piece + 1], target);
        places.push_back(
            {Lerp(loop[piece].top, loop[piece + 1].top, along), Lerp(loop[piece].foot, loop[piece + 1].foot, along)});
    }
    return places;
}

void TrainRailsFoundation::Place(Elements& laid, std::size_t index, const AssetRef<ObjectTemplate>& original,
                                 Vec3 position, float scale) {
    // Adds at most one object, so callers have to count `index` up from 0 without gaps.
    if (index == laid.size()) laid.push_back(Instantiate(original, foundationRenderer->GetTransform()));
    laid[index]->GetTransform().SetPosition(position);
    laid[index]->GetTransform().SetLocalScale(Vec3(scale));
}
