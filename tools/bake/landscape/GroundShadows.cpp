/*
 * Darkens ground samples by the sun and sky that fixtures hide from them. The constructor turns
 * each fixture, at each repeat of the extent, into a `Caster` and files it under the strips of x
 * that its shadow touches. `Darken` then looks up the sample's strip and casts rays only for
 * casters whose box contains the sample.
 */
#include "bake/landscape/GroundShadows.h"

#include "bake/models/mesh/Occlusion.h"

namespace Bake::Landscape {

namespace {

constexpr float OcclusionReach = 1.6f;
constexpr int OcclusionRays = 40;
/// Shadows are followed this far below their caster's foot, for ground that slopes away.
constexpr float Drop = 1.5f;

Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

}  // namespace

GroundShadows::GroundShadows(const LandscapePlan& plan, const std::vector<Fixture>& fixtures)
    : towardSun(plan.towardSun) {
    for (const Fixture& fixture : fixtures) {
        for (const float shift : plan.extent.Repeats()) {
            Add(*fixture.shape, ComposeMatrix({shift, 0, 0}, {}, Vec3(1)) * fixture.pose);
        }
    }
}

void GroundShadows::Darken(GroundSample& sample) const {
    const auto strip = castersByStrip.find(FloorToInt(sample.position.x));
    if (strip == castersByStrip.end()) return;
    for (const Caster& caster : strip->second) Darken(sample, caster);
}

void GroundShadows::Add(const ModelShape& shape, const Mat4& pose) {
    const Bounds box = shape.bounds.Transformed(pose);
    // Moves the box along the sunlight until it has fallen by its height plus `Drop`. A box 2.5
    // high falls 4; with `towardSun` (0.6, 0.8, 0) the factor is 5 and the shift (-3, -4, 0). The
    // sun must stand above the horizon, since `towardSun.y` divides.
    const Vec3 cast = -towardSun * ((box.Size().y + Drop) / towardSun.y);
    Bounds shadow = box;
    shadow.Encapsulate(Bounds{box.min + cast, box.max + cast});
    // The caster keeps a pointer to the shape, which must therefore outlive this object.
    const Caster caster{&shape, InverseAffine(pose), Length(TransformVector(pose, Axis::Up)),
                        Grown(box, OcclusionReach), Grown(shadow, OcclusionReach)};
    // A shadow from x -0.4 to 2.3 is filed under strips -1, 0, 1 and 2, so a sample needs to look
    // at one strip only.
    for (int strip = FloorToInt(caster.shadow.min.x); strip <= FloorToInt(caster.shadow.max.x); ++strip) {
        castersByStrip[strip].push_back(caster);
    }
}

void GroundShadows::Darken(GroundSample& sample, const Caster& caster) const {
    if (!caster.shadow.Contains(sample.position)) return;
    const Bvh& triangles = caster.shape->triangles;
    const Vec3 position = TransformPoint(caster.toModel, sample.position);
    const Vec3 normal = Normalized(TransformVector(caster.toModel, sample.normal));
    // Factors are multiplied, so the shade of several casters adds up in any order.
    sample.sun *= SunVisibility(triangles, position, normal, TransformVector(caster.toModel, towardSun));
    if (!caster.surroundings.Contains(sample.position)) return;
    // The rays run in model space, so the reach is divided by the scale: for a model at scale 2,
    // 1.6 units on the ground are 0.8 in the model.
    sample.openness *= Openness(triangles, position, normal, {OcclusionReach / caster.scale, {}, OcclusionRays});
}

}  // namespace Bake::Landscape
