#include "bake/landscape/ground/Terrain.h"

#include <algorithm>
#include <span>

namespace Bake::Landscape {

namespace {

/// Behind this the plain curves down, which keeps the top of the picture for the sky.
constexpr float FallStart = 7;
/// The ground is level with the bed this far from the middle of the track.
constexpr float ShoulderWidth = 2.1f;
constexpr float CausewayWidth = 3;
constexpr float EarthworksReach = 40;
constexpr float WaterDepth = 0.1f;
constexpr float HillBlend = 0.5f;

/// 1 at an edge, and 0 as far off as a gentle slope needs to make up the difference in height.
float SlopeShare(float distance, float rise, float shortest, float longest) {
    return 1 - Fade(0, std::min(shortest + 2.2f * std::abs(rise), longest), distance);
}

float SmoothMax(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::max(a, b) + overlap * overlap * blend / 4;
}

/// Ground between the camera and a dip in the line sinks with it, or it would hide the train.
float InFrontShare(const Polyline::Nearest& rails, Vec2 point) {
    return Fade(0, ShoulderWidth, rails.point.z - point.y) * Fade(8, 0, rails.overshoot) *
           Fade(EarthworksReach, EarthworksReach / 2, rails.distance);
}

Vec4 ColorOf(const Hill& hill, float height) {
    return hill.colors ? Vec4(hill.colors->At(Fade(hill.height * 1.1f, 0, hill.top.y - height)), 1) : Vec4{};
}

/// Later coats cover earlier ones. Off the paint, the colour is that of the nearest.
void Paint(Coat& coat, float distance, Vec3 color) {
    if (distance < std::max(coat.distance, 0.0f)) coat.color = color;
    coat.distance = std::min(coat.distance, distance);
}

}  // namespace

Terrain::Terrain(const LandscapePlan& plan) : plan(plan), repeats(plan.extent.Repeats()), hills(plan.hills) {
    for (const RailLine& line : plan.rails) (line.isBridge ? bridges : beds).emplace_back(line.curve);
    std::ranges::stable_sort(hills, {}, [](const Hill& hill) { return hill.top.x; });
    for (const Hill& hill : hills) hillReach = std::max(hillReach, 4 * hill.radius.x);
    for (const Level& pad : plan.pads) {
        const float natural = NaturalShapeAt(pad.region.Center()).height;
        const Earthworks works = EarthworksAt(pad.region.Center(), natural);
        padHeights.push_back(pad.height.value_or(Lerp(natural, works.height, works.share)));
    }
}

GroundSample Terrain::SampleAt(Vec2 point) const {
    const Shape shape = ShapeAt(point);
    const GroundColors colors = plan.ColorsAt(point);
    Vec3 color = colors.ground.At(plan.extent.Pattern(point));
    color = Lerp(color, colors.front, 0.75f * Fade(-1.5f, -7.5f, point.y));
    color = color * (1 - shape.hillColor.w) + Vec3(shape.hillColor);

    GroundSample sample{AtHeight(point, shape.height), NormalAt(point, shape.height), color};
    PaintSoil(point, shape, colors, sample);
    const float toWater = std::max(DistanceToWater(point), CausewayWidth - shape.railDistance);
    sample.coats[GroundSample::Water] = {toWater, colors.water.At(ShallownessAt(point, shape.railDistance))};
    return sample;
}

float Terrain::DistanceToWater(Vec2 point) const {
    float distance = Region::Reach;
    for (const Water& water : plan.waters) distance = std::min(distance, water.region.DistanceTo(point));
    return distance;
}

float Terrain::DistanceToUsedGround(Vec2 point) const {
    float distance = EarthworksAt(point, 0).distance;
    for (const Polyline& bridge : bridges) distance = std::min(distance, bridge.Find(point, distance).distance);
    distance -= RailLine::BedHalfWidth;
    for (const Level& pad : plan.pads) distance = std::min(distance, pad.region.DistanceTo(point));
    for (const Path& path : plan.paths) distance = std::min(distance, path.region.DistanceTo(point));
    for (const Region& clearing : plan.clearings) distance = std::min(distance, clearing.DistanceTo(point));
    return distance;
}

Terrain::Shape Terrain::ShapeAt(Vec2 point) const {
    Shape shape = NaturalShapeAt(point);
    const Earthworks works = EarthworksAt(point, shape.height);
    const float height = WithPadsAndWater(point, Lerp(shape.height, works.height, works.share));
    // The bed has the last word, and so crosses water on a causeway.
    shape.height = Lerp(works.height, height, Fade(RailLine::BedHalfWidth, CausewayWidth, works.distance));
    shape.hillColor *= 1 - works.share;
    shape.railDistance = works.distance;
    return shape;
}

float Terrain::PlainHeight(float z) const {
    const float behind = std::max(z - FallStart, 0.0f);
    return -plan.fallAway * 0.012f * behind * behind / (1 + 0.07f * behind);
}

Terrain::Shape Terrain::NaturalShapeAt(Vec2 point) const {
    Shape shape{.height = PlainHeight(point.y)};
    auto hill = std::ranges::lower_bound(hills, point.x - hillReach, {}, [](const Hill& each) { return each.top.x; });
    for (; hill != hills.end() && hill->top.x < point.x + hillReach; ++hill) {
        const float height = hill->HeightAt(point);
        shape.hillColor =
            Lerp(shape.hillColor, ColorOf(*hill, height), Fade(-HillBlend, HillBlend, height - shape.height));
        shape.height = SmoothMax(shape.height, height, HillBlend);
    }
    return shape;
}

// Where several segments are near, the nearest counts by far the most, and one that has already ended hardly at all.
Terrain::Earthworks Terrain::EarthworksAt(Vec2 point, float naturalHeight) const {
    Earthworks works;
    double heights = 0;
    double weights = 0;
    for (const Polyline& bed : beds) {
        for (const float shift : repeats) {
            const Polyline::Nearest nearest = bed.Find(point - Vec2(shift, 0), EarthworksReach);
            if (nearest.distance == Infinity) continue;
            const float height = nearest.point.y - RailLine::Lift;
            const float outside = std::max(nearest.distance - ShoulderWidth, 0.0f);
            const float slope = SlopeShare(outside, height - naturalHeight, 3, EarthworksReach - ShoulderWidth);
            const float share = height < naturalHeight ? std::max(slope, InFrontShare(nearest, point)) : slope;
            const double remoteness = 0.05 + nearest.distance / 20 + outside + nearest.overshoot;
            const double weight = share / (remoteness * remoteness * remoteness);
            heights += weight * height;
            weights += weight;
            works.share = std::max(works.share, share);
            works.distance = std::min(works.distance, nearest.distance);
        }
    }
    works.height = weights > 0 ? heights / weights : naturalHeight;
    return works;
}

float Terrain::WithPadsAndWater(Vec2 point, float height) const {
    const auto levelOut = [&](const Region& region, float level, float shortestSlope) {
        height =
            Lerp(height, level, SlopeShare(region.DistanceTo(point), level - height, shortestSlope, Region::Reach));
    };
    for (size_t pad = 0; pad < plan.pads.size(); ++pad) levelOut(plan.pads[pad].region, padHeights[pad], 1.5f);
    for (const Water& water : plan.waters) {
        levelOut(water.region, water.height.value_or(PlainHeight(point.y) - WaterDepth), 0.4f + water.shoreWidth);
    }
    return height;
}

/// 1 at the water's edge, falling away toward the deep colour as far out as each water `deepens`. A causeway's banks
/// are shallow.
float Terrain::ShallownessAt(Vec2 point, float railDistance) const {
    const float causeway = (CausewayWidth - railDistance) / Water::ShoreDeepening;
    float deepest = 0;
    for (const Water& water : plan.waters)
        deepest = std::min(deepest, water.region.DistanceTo(point) / water.deepening);
    return std::exp(std::min(std::max(deepest, causeway), 0.0f));
}

Vec3 Terrain::NormalAt(Vec2 point, float height) const {
    constexpr float Step = 0.1f;
    return Normalized(Vec3(height - HeightAt(point + Vec2(Step, 0)), Step, height - HeightAt(point + Vec2(0, Step))));
}

void Terrain::PaintSoil(Vec2 point, const Shape& shape, const GroundColors& colors, GroundSample& sample) const {
    const std::span layers(&sample.coats[GroundSample::Soil], Path::Layers);
    for (Coat& layer : layers) layer = {Region::Reach, colors.bed};
    Coat& soil = layers.front();
    for (const Water& water : plan.waters) Paint(soil, water.region.DistanceTo(point) - water.shoreWidth, colors.shore);
    const float toBed = shape.railDistance - RailLine::BedHalfWidth;
    for (const Path& path : plan.paths) {
        const Vec3 color = path.colors ? path.colors->At(plan.extent.Pattern(point)) : path.color.value_or(colors.path);
        const float distance = path.region.DistanceTo(point);
        // The bed covers the soil's paint, and keeps the paint above it off.
        Paint(layers[path.layer], path.layer == 0 ? distance : std::max(distance, -toBed), color);
    }
    Paint(soil, toBed, colors.bed);
}

}  // namespace Bake::Landscape
