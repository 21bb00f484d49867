/*
 * Turns a scene's YAML into a LandscapePlan, then answers seeded draws, hill heights and ground
 * colours from it. Reading runs in a fixed order: the extent comes first because zones, hills and
 * regions are laid out against it, and zones come before hills because their styles hold the hill
 * rows. Bad input ends in Fail on the YAML node concerned.
 */
#include "bake/landscape/plan/LandscapePlan.h"

#include <span>

namespace Bake::Landscape {

namespace {

/// The far mountains are seen this far beyond the ends of the line.
constexpr Span Margins{104, 64};
constexpr Vec3 MorningSun{0.64f, 0.68f, -0.36f};
constexpr size_t HillDraws = 1000;

// A loop wins over `x`, and `x` over the rails. A loop of 3 runs from 0 to 120. The rails' bounds
// come from their knots alone, not from the curve between them.
Span ReadLength(const Yaml& yaml, const std::vector<RailLine>& rails) {
    if (yaml["loop"]) return {0, yaml["loop"].As<int>() * Extent::LoopSegmentLength};
    if (yaml["x"]) return Span::Read(yaml["x"], {});
    if (rails.empty()) yaml.Fail("a landscape without rails needs 'x'");
    Bounds bounds = Bounds::Empty();
    for (const RailLine& line : rails) {
        for (const BezierKnot& knot : line.curve.Knots()) bounds.Encapsulate(knot.position);
    }
    return {bounds.min.x - Margins.low, bounds.max.x + Margins.high};
}

Extent ReadExtent(const Yaml& yaml, const std::vector<RailLine>& rails) {
    const Span x = ReadLength(yaml, rails);
    const Span z = Span::Read(yaml["z"], {Extent{}.front, Extent{}.back});
    if (x.low >= x.high || z.low >= z.high) yaml.Fail("the landscape has no area");
    const auto down = [](float value) { return std::floor(value / Extent::TileSize) * Extent::TileSize; };
    // Rounds outward to whole tiles, the double negation making a ceiling: a right side of 50
    // gives -down(-50) = 56, and a left side of 10 gives 8.
    return {down(x.low), -down(-x.high), down(z.low), -down(-z.high), bool(yaml["loop"])};
}

std::vector<Zone> ReadZones(Job& job, const Yaml& list, const Extent& extent) {
    std::vector<Zone> zones;
    for (const Yaml& yaml : list.Items()) {
        yaml.AllowOnly({"style", "from", "blend", "colors", "hills", "scatter"});
        // The first zone starts at the map's left edge, so no ground lies before it. Each later
        // zone ends the one before, which until then reaches to the right edge.
        const float from = zones.empty() ? extent.left : yaml["from"].As<float>();
        if (!zones.empty()) {
            if (from <= zones.back().x.low || from >= extent.right)
                yaml.Fail("zones run from left to right, on the map");
            zones.back().x.high = from;
        }
        zones.push_back({Style::Read(job, yaml), {from, extent.right}, yaml["blend"].Or(24.0f)});
    }
    if (zones.empty()) list.Fail("a landscape needs a zone");
    return zones;
}

// In a loop the hill is stored three times, a length apart, so that one near an end also rises at
// the other: x = 5 in a length of 120 gives -115, 5 and 125. The list is therefore not sorted by
// x.
void AddHill(LandscapePlan& plan, Hill hill) {
    for (const float shift : plan.extent.Repeats()) plan.hills.emplace_back(hill).top.x += shift;
}

void AddHillRow(LandscapePlan& plan, const HillRow& row, Span x, RandomSource random) {
    const int count = std::max(RoundToInt((x.high - x.low) / row.every), 1);
    // One phase for the whole row keeps the spacing even; the jitter of a quarter slot each way
    // leaves neighbours at least half a slot apart. A share can fall slightly outside 0 to 1,
    // hence the unclamped lerp.
    const float phase = random.Value();
    for (int i = 0; i < count; ++i) {
        const float share = (i + phase + random.Range(-0.25f, 0.25f)) / count;
        // Braces fix the order of the draws, height before z. Changing that order, or adding a
        // draw, changes the hills that a seed gives.
        const Vec3 top{LerpUnclamped(x.low, x.high, share), row.top.Draw(random), row.z.Draw(random)};
        AddHill(plan, {top, row.radius * random.Range(0.88f, 1.12f), row.height, row.colors});
    }
}

void ReadHills(Job& job, const Yaml& list, LandscapePlan& plan) {
    for (size_t zone = 0; zone < plan.zones.size(); ++zone) {
        const std::vector<HillRow>& rows = plan.zones[zone].style.hills;
        for (size_t row = 0; row < rows.size(); ++row) {
            // Each row has its own stream, so zone 2, row 1 draws from (1002, 1) whatever the
            // other rows use up.
            AddHillRow(plan, rows[row], plan.zones[zone].x, plan.RandomFor(HillDraws + zone, row));
        }
    }
    for (const Yaml& yaml : list.Items()) {
        yaml.AllowOnly({"top", "radius", "height", "colors"});
        // A radius of at least 1 keeps the division in HeightAt away from zero.
        Hill hill{yaml["top"].As<Vec3>(), glm::max(yaml["radius"].As<Vec2>(), 1.0f), yaml["height"].Or(2.8f)};
        if (yaml["colors"]) hill.colors = Ramp::Read(job, yaml["colors"]);
        AddHill(plan, hill);
    }
}

std::optional<float> ReadHeight(const Yaml& yaml) {
    return yaml["y"] ? std::optional(yaml["y"].As<float>()) : std::nullopt;
}

// Testing an overlap is slow, so paths too low to raise the result are skipped. Overlapping layers
// 0 and 1 gives 2; overlapping layer 2 gives 3, which is cut back to 2.
size_t LayerFor(const Path& path, std::span<const Path> earlier) {
    size_t layer = 0;
    for (const Path& below : earlier) {
        if (below.layer >= layer && path.region.Overlaps(below.region)) layer = below.layer + 1;
    }
    return std::min(layer, Path::Layers - 1);
}

void ReadRegions(Job& job, const Yaml& yaml, LandscapePlan& plan) {
    // The Region constructor rejects unknown keys, so each kind must pass it the extra ones that
    // are read here.
    for (const Yaml& pad : yaml["pads"].Items()) plan.pads.push_back({{pad, plan.extent, {"y"}}, ReadHeight(pad)});
    for (const Yaml& water : yaml["water"].Items()) {
        plan.waters.push_back({{water, plan.extent, {"y", "shore", "deepens"}},
                               ReadHeight(water),
                               water["shore"].Or(0.25f),
                               std::max(water["deepens"].Or(Water::ShoreDeepening), 0.05f)});
    }
    for (const Yaml& path : yaml["paths"].Items()) {
        plan.paths.push_back({{path, plan.extent, {"color", "colors"}}});
        if (path["color"]) plan.paths.back().color = ReadPaint(job, path["color"]);
        if (path["colors"]) plan.paths.back().colors = Ramp::Read(job, path["colors"]);
        // The path is already in the list, so it is left out of the earlier ones; it would
        // otherwise overlap itself.
        plan.paths.back().layer = LayerFor(plan.paths.back(), std::span(plan.paths).first(plan.paths.size() - 1));
    }
    for (const Yaml& clearing : yaml["clear"].Items()) plan.clearings.emplace_back(clearing, plan.extent);
}

Placement ReadProp(Job& job, const Yaml& yaml) {
    yaml.AllowOnly({"model", "at", "y", "turn", "scale"});
    return {ReadModelName(job, yaml["model"]), AtHeight(yaml["at"].As<Vec2>(), yaml["y"].Or(0.0f)),
            yaml["turn"].Or(180.0f), yaml["scale"].Or(1.0f)};
}

}  // namespace

// A hyperboloid: round on top, with straight sides.
float Hill::HeightAt(Vec2 point) const {
    // One radius out the root is 2, so the ground has dropped by exactly `height`: a top of 10 and
    // a height of 2.8 give 7.2 there, and about 2.7 at two radii.
    return top.y - height * (std::sqrt(1 + 3 * SqrLength((point - OnMap(top)) / radius)) - 1);
}

LandscapePlan LandscapePlan::Read(Job& job, const Yaml& yaml, std::vector<RailLine> rails) {
    yaml.AllowOnly({"seed", "x", "z", "loop", "fallAway", "sun", "zones", "hills", "pads", "water", "paths", "clear",
                    "props", "scatter"});
    // The initializers run in order, so ReadExtent sees the rails before they are moved.
    LandscapePlan plan{.extent = ReadExtent(yaml, rails),
                       .seed = yaml["seed"].Or(0),
                       .fallAway = yaml["fallAway"].Or(1.0f),
                       .towardSun = Normalized(yaml["sun"].Or(MorningSun)),
                       .rails = std::move(rails)};
    if (plan.towardSun.y < 0.1f) yaml["sun"].Fail("the sun must be above the horizon");
    plan.zones = ReadZones(job, yaml["zones"], plan.extent);
    ReadHills(job, yaml["hills"], plan);
    ReadRegions(job, yaml, plan);
    for (const Yaml& prop : yaml["props"].Items()) plan.props.push_back(ReadProp(job, prop));
    for (const Yaml& rule : yaml["scatter"].Items()) plan.scatter.push_back(ScatterRule::Read(job, rule));
    return plan;
}

RandomSource LandscapePlan::RandomFor(size_t list, size_t entry) const {
    // Hashing between the additions keeps (1, 2) and (2, 1) apart, which a plain sum would not.
    return RandomSource(RandomSource(RandomSource(seed).Bits() + list).Bits() + entry);
}

GroundColors LandscapePlan::ColorsAt(Vec2 point) const {
    const float raggedness = extent.Pattern(point) - 0.5f;
    const auto shareOf = [&](const Zone& zone, float start) {
        // With a blend of 24 the change runs from 12 before the start to 12 after, and the pattern
        // shifts it by up to 3 either way.
        return Fade(-zone.blend / 2, zone.blend / 2, point.x - start + raggedness * zone.blend / 4);
    };
    // In a loop the last zone's colours lie before the left edge, and the return blends back to
    // the first zone at the right edge, so both ends match.
    GroundColors colors = (extent.isLoop ? zones.back() : zones.front()).style.colors;
    for (const Zone& zone : zones) colors = colors.Toward(zone.style.colors, shareOf(zone, zone.x.low));
    return extent.isLoop ? colors.Toward(zones.front().style.colors, shareOf(zones.front(), extent.right)) : colors;
}

}  // namespace Bake::Landscape
