/*
 * Builds a segment of track from its child nodes and keeps what it built. UpdateRails runs the
 * whole chain: the nodes, aligned with the terrain if so set, become knots, the knots a spline,
 * and the spline gives the sleepers, the rail mesh and the foundation, if there is one. SetKnots
 * and ShiftTrack change the spline without the nodes, so the next UpdateRails overrules them.
 * Highlighting copies the rail mesh, which has to be built first.
 */
#include "trains/rails/TrainRails.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/rails/TrackGeometry.h"
#include "trains/rails/TrainRailsFoundation.h"

void TrainRails::Describe(TypeBuilder<TrainRails>& type) {
    type.Priority(-500);  // Built before whatever stands on it is created.
    type.Field("nodesOnlyParent", &TrainRails::nodesOnlyParent);
    type.Field("sleeperSpacing", &TrainRails::sleeperSpacing);
    type.Field("railsRenderer", &TrainRails::railsRenderer);
    type.Field("sleeperTemplate", &TrainRails::sleeperTemplate);
    type.Field("sleepersParent", &TrainRails::sleepersParent);
    type.Field("autoAlignWithTerrain", &TrainRails::autoAlignWithTerrain);
    type.Field("terrainLayerMask", &TrainRails::terrainLayerMask);
    type.Field("isPermanent", &TrainRails::isPermanent);
    type.Field("highlightGlitterPS", &TrainRails::highlightGlitterPS);
    type.Property("Length", &TrainRails::Length);
    type.Property("IsHighlighted", &TrainRails::IsHighlighted);
    type.Operation("SetHighlighted", &TrainRails::SetHighlighted);
}

void TrainRails::OnCreated() {
    // A segment made at run time gets its nodes after it is created, and is built when they are in.
    if (nodesOnlyParent->ChildCount() == 0) return;
    if (HaveNodesChanged()) UpdateRails(false);
}

bool TrainRails::HaveNodesChanged() const {
    // For unit rotations the dot product is the cosine of half the angle between them, so this
    // tolerates about 0.16 degrees.
    constexpr float Aligned = 0.999999f;
    // The counts must match before the loop, which steps one knot for each node and would
    // otherwise run past the last knot.
    if (Knots().empty() || std::ssize(Knots()) != nodesOnlyParent->ChildCount()) return true;
    auto knot = Knots().begin();
    for (const Transform& node : nodesOnlyParent->Children()) {
        if (!Approximately(node.Position(), knot->position) || Dot(node.Rotation(), knot->rotation) <= Aligned)
            return true;
        ++knot;
    }
    return false;
}

void TrainRails::AddNode(Vec3 position, Quat rotation) {
    SceneObject::Create("Node", nodesOnlyParent).GetTransform().SetPositionAndRotation(position, rotation);
}

void TrainRails::UpdateRails(bool updateEdgeElements) {
    // Moves the nodes themselves, so it has to come before the knots are copied from them.
    if (autoAlignWithTerrain) {
        for (Transform& node : nodesOnlyParent->Children()) TrackGeometry::AlignNodeWithTerrain(node, terrainLayerMask);
    }
    SetKnots(KnotsFromNodes());
    LaySleepers();
    RenderRails();

    if (!trainRailsFoundation) trainRailsFoundation = GetComponent<TrainRailsFoundation>();
    if (!trainRailsFoundation) return;
    trainRailsFoundation->RenderFoundation(*this, trackWidth, sleepersHeight + railHeight / 2, terrainLayerMask,
                                           updateEdgeElements);
}

std::vector<BezierKnot> TrainRails::KnotsFromNodes() const {
    constexpr float TangentShare = 0.4f;
    std::vector<BezierKnot> knots;
    for (const Transform& node : nodesOnlyParent->Children()) {
        knots.push_back({.position = node.Position(), .rotation = node.Rotation()});
    }
    // Tangents lie along each knot's own forward axis, so the node's rotation steers the curve.
    // Nodes 10 apart get tangents of 4. The outer tangents at both ends of the segment keep their
    // default.
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const float reach = Distance(knots[i - 1].position, knots[i].position) * TangentShare;
        knots[i - 1].tangentOut = Axis::Forward * reach;
        knots[i].tangentIn = Axis::Back * reach;
    }
    return knots;
}

void TrainRails::SetKnots(std::vector<BezierKnot> newKnots) {
    mainSpline = Spline(std::move(newKnots));
    // The length and the points are caches of the spline, and are refreshed with it so that the
    // three agree.
    mainSplineLength = mainSpline.Length();
    CachePoints(1);
}

void TrainRails::ShiftTrack(Vec3 offset) {
    std::vector<BezierKnot> knots = Knots();
    for (BezierKnot& knot : knots) knot.position += offset;
    SetKnots(std::move(knots));
    for (Transform* shown : {sleepersParent.Get(), &railsRenderer->GetTransform()}) {
        shown->SetPosition(shown->Position() + offset);
    }
}

void TrainRails::CachePoints(float pointsSpacing) {
    points.clear();
    for (const SplinePoint& each : TrackGeometry::Sample(mainSpline, pointsSpacing)) points.push_back(each.position);
}

void TrainRails::LaySleepers() {
    // Half a sleeper and half a rail, 0.06 + 0.08 = 0.14: the spline runs through the middle of
    // the rails' height, and this puts the sleepers' top at the rails' underside.
    constexpr float Depth = (sleepersHeight + railHeight) / 2, MostStagger = 0.15f;
    TrackGeometry::ForgetIfAnyIsGone(sleepers);
    const std::vector<SplinePoint> places = TrackGeometry::Sample(mainSpline, sleeperSpacing);
    // A sleeperSpacing of zero or less also ends here, since sampling then returns a single point.
    if (places.size() < 2) return Log::Warning("Laying sleepers for zero-long spline!!!");

    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [position, tangent, up] = places[i];
        const Vec3 across = AngleAxis(90, up) * tangent;
        // Grows the list only when it runs out. With 5 sleepers laid and 7 places, 0 to 4 are
        // moved and two are created; with 3 places, the last two are destroyed after the loop.
        if (i == sleepers.size()) sleepers.push_back(Instantiate(sleeperTemplate, sleepersParent));
        const Vec3 place = position - up * Depth + across * Random::Range(-MostStagger, MostStagger);
        sleepers[i]->GetTransform().SetPositionAndRotation(place, LookRotation(across, up));
    }
    TrackGeometry::DestroyFrom(sleepers, places.size());
}

void TrainRails::RenderRails() {
    if (!railsMesh) railsRenderer->mesh = railsMesh = MakeAsset<Mesh>();
    // The vertices are in world space, so an offset left over from ShiftTrack would be added on
    // top of them.
    railsRenderer->GetTransform().SetPosition({});
    railsMesh->SetData(TrackGeometry::MakeRails(mainSpline));
}

void TrainRails::SetHighlighted(bool highlighted) {
    constexpr float GlowGap = 0.01f, GlitterPerUnit = 10;
    isHighlighted = highlighted;
    // The old glow goes first, so highlighting twice does not stack two of them.
    Destroy(highlightedGO);
    if (highlightGlitterPS) {
        highlightGlitterPS->emissionEnabled = highlighted;
        highlightGlitterPS->rate = highlighted ? mainSplineLength * GlitterPerUnit : 0;
    }
    if (!highlighted || !railsMesh) return;

    // A copy of the rails as they are now. A later rebuild does not reach it until highlighting is
    // set again.
    MeshData glow = railsMesh->Data();
    // Pushed out along the normals, so the glow does not share its surface with the rails.
    for (Vertex& vertex : glow.vertices) vertex.position += vertex.normal * GlowGap;
    highlightedGO = SceneObject::Create("Highlighted", GetTransform());
    // Set in world space after parenting, because the copied vertices are already in world space.
    highlightedGO->GetTransform().SetPositionAndRotation({}, {});
    MeshRenderer& renderer = *highlightedGO->AddComponent<MeshRenderer>();
    renderer.mesh = MakeAsset<Mesh>(std::move(glow));
    renderer.SetMaterial(Material::WithShader("Sprites/Default"));
    if (highlightGlitterPS) highlightGlitterPS->shapeMesh = renderer.mesh;
    StartRoutine(Pulse(renderer.SharedMaterial().Get()));
}

TimedRoutine TrainRails::Pulse(Ref<Material> material) {
    constexpr Color Yellow{1, 0.92156863f, 0.015686275f};
    // Each start takes a new number, so a pulse still running sees that it is outdated and ends.
    // It also ends once its material is gone.
    const int id = ++highlightRoutineID;
    for (float time = 0; material && id == highlightRoutineID; time += Time::DeltaTime()) {
        // Alpha swings between 0.5 and 1, starting at 0.75, once in 2π / 4, or about 1.57,
        // seconds.
        material->color = Yellow.WithAlpha(0.5f + 0.5f * Clamp01((std::sin(4 * time) + 1) / 2));
        co_await NextFrame();
    }
}
