/*
 * Places a landscape's props and scattered models. `ScatterScenery` adds the fixtures first, then
 * props, then the rules of the whole scene and at last those of each zone. What stands records its
 * footprint in `taken`, and later clumps must find room between these, so the order decides who
 * gets a spot. Each rule draws from its own random source.
 */
#include "bake/landscape/Scatter.h"

#include <algorithm>

namespace Bake::Landscape {

namespace {

/// Crowns may overlap a little: only this share of a model's radius must be free.
constexpr float CoreShare = 0.6f;
// Counts to either side of the waterline.
constexpr float ShoreBand = 0.3f;
constexpr float SteepestSlope = 0.7f;
constexpr int SiteTries = 40;
// Takes the place of a zone's index in `RandomFor`, so that scene rules and zone rules get
// different arguments as long as there are fewer zones than this.
constexpr size_t SceneRules = 2000;

class Scatterer {
public:
    Scatterer(const LandscapePlan& plan, const Terrain& terrain, ModelShapes& shapes)
        : plan(plan), terrain(terrain), shapes(shapes) {}

    // Reserves the footprint at each repeat of the extent, so that things near one end also keep
    // clear of those at the other. The box is shrunk to 85 percent, which lets neighbours stand a
    // little closer.
    void AddFixture(const Fixture& fixture) {
        scenery.shadowCasters.push_back(fixture);
        const Bounds footprint = fixture.shape->bounds.Transformed(fixture.pose);
        for (const float shift : plan.extent.Repeats()) {
            taken.push_back(Bounds::FromCenter(footprint.Center() + Axis::Right * shift, footprint.Size() * 0.85f));
        }
    }

    /// The placement's height counts from the ground.
    void Stand(Placement placement) {
        placement.position.x = plan.extent.Wrap(placement.position.x);
        // The height is looked up after wrapping, at the place where the model will really stand.
        placement.position.y += terrain.HeightAt(OnMap(placement.position));
        // Details take no room and cast no shadow, so others may stand among them.
        if (!placement.isDetail) AddFixture({&shapes.Get(placement.model), placement.Matrix()});
        scenery.placements.push_back(std::move(placement));
    }

    /// `blur` lets clumps stray that far along x, so that neighbouring zones mingle.
    void Follow(const ScatterRule& rule, Span x, float blur, RandomSource random) {
        // A row follows its own curve, so the span and `blur` do not apply to it.
        if (rule.row) return AddRow(rule, random);
        x = {std::max(x.low, rule.x.low), std::min(x.high, rule.x.high)};
        // A span of 24 with `every` 10 gives 2 clumps. A short span still gets one, and an empty
        // overlap of zone and rule gets none.
        const int clumps = x.high > x.low ? std::max(RoundToInt((x.high - x.low) / rule.every), 1) : 0;
        for (int i = 0; i < clumps; ++i) {
            // Each clump has its own stretch of x and its own draws, so one that finds no room moves no other.
            RandomSource own(random.Bits());
            // Keeps each clump inside its stretch, away from the ends: with 2 clumps on x from 0
            // to 24, the second lands between 13.8 and 22.2.
            const float along = Lerp(x.low, x.high, (i + own.Range(0.15f, 0.85f)) / clumps);
            const bool isAtBorder = along < x.low + blur || along > x.high - blur;
            const float stray = isAtBorder && !rule.y ? own.Range(-blur, blur) : 0;
            AddClump(rule, FindSite(rule, along + stray, own), own);
        }
    }

    Scenery Finish() { return std::move(scenery); }

private:
    // Braces evaluate from left to right, so the turn is always drawn before the scale. Swapping
    // them would change the scenery that a seed gives.
    static Placement Draw(const ScatterRule& rule, const std::string& model, Vec2 point, RandomSource& random) {
        return {model, AtHeight(point, 0), rule.turn.Draw(random), rule.scale.Draw(random), rule.isDetail};
    }

    /// Shores and ponds are small, and have to be looked for.
    Vec2 FindSite(const ScatterRule& rule, float x, RandomSource& random) const {
        Vec2 site{x, rule.z.Draw(random)};
        if (rule.habitat == ScatterRule::Habitat::Land) return site;
        // When no try succeeds, the last site is returned all the same; `HasRoom` still checks
        // each member of the clump.
        for (int tries = 0; tries < SiteTries && !Suits(rule.habitat, site, ShoreBand); ++tries)
            site.y = rule.z.Draw(random);
        return site;
    }

    void AddRow(const ScatterRule& rule, RandomSource& random) {
        const float length = rule.row->Length();
        const auto groundAt = [&](float along) {
            const Vec2 point = OnMap(rule.row->EvaluatePosition(along / length));
            return AtHeight(point, terrain.HeightAt(point));
        };
        // Stopping half a step early rounds the number of pieces: with `every` 3, a length of 10
        // gives pieces at 0, 3 and 6, and a length of 11 adds one at 9.
        for (float along = 0; along < length - rule.every / 2; along += rule.every) {
            const Vec3 start = groundAt(along);
            const Vec3 toNext = groundAt(along + rule.every) - start;
            Placement placement = Draw(rule, rule.models[random.Index(rule.models.size())], OnMap(start), random);
            // Each piece faces the next one's ground point, so a fence climbs with the slope. The
            // rule's own turn is added to that heading.
            const Vec3 angles = ToEuler(LookRotation(toNext));
            placement.pitch = angles.x;
            placement.turn += angles.y;
            Stand(std::move(placement));
        }
    }

    void AddClump(const ScatterRule& rule, Vec2 center, RandomSource& random) {
        // One model is drawn for the whole clump, not for each member.
        const std::string& model = rule.models[random.Index(rule.models.size())];
        const int count = random.Range(RoundToInt(rule.clump.low), RoundToInt(rule.clump.high) + 1);
        const float firstAngle = random.Range(0.0f, 2 * Pi);
        for (int i = 0; i < count; ++i) {
            // A sunflower's spiral keeps the members of a clump evenly apart.
            const float angle = firstAngle + i * 2.4f;
            // The distance grows with the root of `i`, which gives each member about the same
            // area: member 0 stands at the centre, member 2 at `spread` and member 8 at twice
            // that.
            const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * rule.spread * std::sqrt(float(i) / 2);
            Placement placement = Draw(rule, model, center + offset, random);
            // A rule with `y` sets the height itself. Its members skip `Stand` and `HasRoom`, so
            // they need no free ground, take none and cast no shadow.
            if (rule.y) {
                placement.position = {plan.extent.Wrap(placement.position.x), rule.y->Draw(random),
                                      placement.position.z};
                scenery.placements.push_back(std::move(placement));
            } else if (HasRoom(placement, rule.habitat)) {
                Stand(std::move(placement));
            }
        }
    }

    // Wraps x before testing it, so on a loop a clump may reach across the seam. The checks run
    // left to right and stop at the first that fails.
    bool HasRoom(const Placement& placement, ScatterRule::Habitat habitat) {
        const Extent& map = plan.extent;
        const Vec2 point{map.Wrap(placement.position.x), placement.position.z};
        if (point.x < map.left || point.x > map.right || point.y < map.front || point.y > map.back) return false;
        const float radius = shapes.Get(placement.model).Radius() * placement.scale;
        // A model with radius 2 needs 2 units to water's shore and used ground, but only 0.6 to
        // the boxes in `taken`.
        return Suits(habitat, point, radius) && terrain.DistanceToUsedGround(point) > radius &&
               terrain.SampleAt(point).normal.y > SteepestSlope && !IsTaken(point, radius * CoreShare / 2);
    }

    bool Suits(ScatterRule::Habitat habitat, Vec2 point, float radius) const {
        // The distance is negative inside water, so a water plant must be at least its radius away
        // from the bank.
        const float toWater = terrain.DistanceToWater(point);
        switch (habitat) {
            case ScatterRule::Habitat::Shore: return std::abs(toWater) < ShoreBand;
            case ScatterRule::Habitat::Water: return toWater < -radius;
            case ScatterRule::Habitat::Land: break;
        }
        // On land, each water's own shore width is kept free in addition to the model's radius.
        return std::ranges::all_of(plan.waters, [&](const Water& water) {
            return water.region.DistanceTo(point) > water.shoreWidth + radius;
        });
    }

    bool IsTaken(Vec2 point, float radius) const {
        return std::ranges::any_of(taken, [&](const Bounds& box) {
            // Compared on the map, without height. A point inside a box is its own closest point,
            // so its distance is 0 and the spot counts as taken.
            return SqrDistance(OnMap(box.ClosestPoint(AtHeight(point, 0))), point) < radius * radius;
        });
    }

    const LandscapePlan& plan;
    const Terrain& terrain;
    ModelShapes& shapes;
    std::vector<Bounds> taken;
    Scenery scenery;
};

}  // namespace

Scenery ScatterScenery(const LandscapePlan& plan, const Terrain& terrain, ModelShapes& shapes,
                       const std::vector<Fixture>& fixtures) {
    Scatterer scatterer(plan, terrain, shapes);
    // Fixtures and props are added without asking for room, so they must come before the rules
    // that have to avoid them.
    for (const Fixture& fixture : fixtures) scatterer.AddFixture(fixture);
    for (const Placement& prop : plan.props) scatterer.Stand(prop);
    for (size_t rule = 0; rule < plan.scatter.size(); ++rule) {
        scatterer.Follow(plan.scatter[rule], {plan.extent.left, plan.extent.right}, 0,
                         plan.RandomFor(SceneRules, rule));
    }
    for (size_t index = 0; index < plan.zones.size(); ++index) {
        const Zone& zone = plan.zones[index];
        // A single zone has no neighbour to mingle with, so its clumps do not stray.
        const float blur = plan.zones.size() > 1 ? zone.blend / 4 : 0;
        for (size_t rule = 0; rule < zone.style.scatter.size(); ++rule) {
            scatterer.Follow(zone.style.scatter[rule], zone.x, blur, plan.RandomFor(index, rule));
        }
    }
    return scatterer.Finish();
}

}  // namespace Bake::Landscape
