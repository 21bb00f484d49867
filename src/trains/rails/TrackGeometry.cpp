/*
 * Turns splines into evenly spaced samples and those into ring-shaped meshes, and fits single
 * nodes to the ground. MakeRails puts down one ring of vertices for each sample and has JoinRings
 * stitch neighbouring rings together. Nothing is kept between calls: callers hold the meshes and
 * the lists of laid objects, which are trimmed in place.
 */
#include "trains/rails/TrackGeometry.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "trains/rails/TrainRails.h"

namespace TrackGeometry {

std::vector<SplinePoint> Sample(const Spline& spline, float spacing) {
    constexpr int MostPieces = 100'000;  // Stored maps can hold any number.
    // Length 2.3 at spacing 1 rounds up to 3 pieces, hence 4 points, at 0, 1/3, 2/3 and 1. A
    // spacing that is not positive gives only the start.
    const int pieces = spacing > 0 ? Clamp(CeilToInt(spline.Length() / spacing), 0, MostPieces) : 0;
    std::vector<SplinePoint> samples{spline.Evaluate(0)};
    for (int i = 1; i <= pieces; ++i) samples.push_back(spline.Evaluate(float(i) / float(pieces)));
    return samples;
}

float CalculateSideSlopeHeightOffset(Vec3 nodeUp, Vec3 terrainNormal) {
    return std::tan(Radians(Angle(nodeUp, terrainNormal))) * TrainRails::trackWidth;
}

void AlignNodeWithTerrain(Transform& node, LayerMask terrain) {
    constexpr float ProbeHeight = 50, Clearance = 0.1f + TrainRails::railHeight / 2 + TrainRails::sleepersHeight;
    const auto ground =
        Physics::Raycast({node.Position() + Axis::Up * ProbeHeight, Axis::Down}, 2 * ProbeHeight, terrain);
    if (!ground) return;

    // Taking the sideways part out of the normal leaves pure pitch. The angle that remains between
    // `up` and the normal is the side slope, which the lift makes up for.
    const Vec3 right = node.Right(), up = ProjectOnPlane(ground->normal, right);
    const float lift = CalculateSideSlopeHeightOffset(up, ground->normal) + Clearance;
    node.SetPositionAndRotation(ground->point + Axis::Up * lift,
                                AngleAxis(SignedAngle(node.Up(), up, right), right) * node.Rotation());
}

void JoinRings(MeshData& mesh, std::uint32_t ringSize, std::uint32_t from, std::uint32_t to) {
    for (std::uint32_t ring = 0, next = ringSize; next < mesh.vertices.size(); ring = next, next += ringSize) {
        mesh.AddQuad(ring + from, next + from, next + to, ring + to);
    }
}

MeshData MakeRails(const Spline& spline) {
    constexpr float RingSpacing = 0.5f;
    constexpr std::array<Vec2, 4> Section{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)};
    constexpr Vec2 HalfSection(TrainRails::railWidth / 2, TrainRails::railHeight / 2);

    MeshData mesh;
    float ring = 0;
    for (const SplinePoint& place : Sample(spline, RingSpacing)) {
        const Quat frame = place.Rotation();
        // Corners 0 to 3 belong to one rail and 4 to 7 to the other, their middles 0.82 to either
        // side of the spline.
        for (std::size_t corner = 0; corner < 8; ++corner) {
            const float middle = (corner < 4 ? 1 : -1) * TrainRails::trackWidth / 2;
            const Vec2 offset = Vec2(middle, 0) + Section[corner % 4] * HalfSection;
            mesh.vertices.push_back(
                {.position = place.position + frame * Vec3(offset, 0), .uv = {ring, float(corner % 4) / 3}});
        }
        ++ring;
    }
    // Wraps within each rail: corner 3 joins 0 and corner 7 joins 4, so no quad bridges the two.
    for (std::uint32_t corner = 0; corner < 8; ++corner) JoinRings(mesh, 8, corner, corner / 4 * 4 + (corner + 1) % 4);
    mesh.RecalculateNormals();
    return mesh;
}

void ForgetIfAnyIsGone(std::vector<Ref<SceneObject>>& laid) {
    if (std::ranges::any_of(laid, [](Ref<SceneObject> each) { return !each; })) laid.clear();
}

void DestroyFrom(std::vector<Ref<SceneObject>>& laid, std::size_t first) {
    for (; laid.size() > first; laid.pop_back()) DestroyImmediately(laid.back());
}

}  // namespace TrackGeometry
