/*
 * Turns a landscape's yaml into the plain structs that describe its look. Style::Read finds the
 * style file that a zone names, lays the zone's own settings over it, and hands each section to
 * the Read function of its type. Those go down to a few small readers for paints, model names,
 * spans and spacings, which fail on the yaml node at fault, so a mistake is reported where it was
 * written.
 */
#include "bake/landscape/plan/Style.h"

#include "bake/landscape/plan/Region.h"

namespace Bake::Landscape {

namespace {

/// The camera looks along +z, so this shows it a model's front.
constexpr Span FacingCamera{150, 190};

// Hill rows and scatter rules share this lower limit, so a spacing of zero or less stops here:
// 0.05 passes, 0.04 fails.
float ReadSpacing(const Yaml& every) {
    if (every.As<float>() < 0.05f) every.Fail("'every' must be 0.05 or more");
    return every.As<float>();
}

}  // namespace

Vec3 ReadPaint(Job& job, const Yaml& color) {
    const auto text = color.As<std::string>();
    // The palette is asked first, and only a text it does not know is read as hexadecimal.
    const std::optional<Color> paint = Color::FromHex(job.FindColor(text).value_or(text));
    if (!paint) color.Fail(fmt::format("'{}' is not a colour", text));
    return paint->ToVec4();
}

std::string ReadModelName(Job& job, const Yaml& model) {
    const auto name = model.As<std::string>();
    // The yaml gives the bare name: 'oak' is looked up as models/oak.glb.
    if (!job.FindBaked("models/" + name + ".glb")) model.Fail(fmt::format("there is no model '{}'", name));
    return name;
}

Span Span::Read(const Yaml& yaml, Span fallback) {
    const Vec2 ends = yaml.Or(Vec2(fallback.low, fallback.high));
    // Equal ends pass, which is how a span holds a single value.
    if (ends.x > ends.y) yaml.Fail("the lower number comes first");
    return {ends.x, ends.y};
}

Ramp Ramp::Read(Job& job, const Yaml& colors) {
    if (colors.Items().size() != 2) colors.Fail("expected a dark and a light colour");
    return {ReadPaint(job, colors.Items()[0]), ReadPaint(job, colors.Items()[1])};
}

GroundColors GroundColors::Read(Job& job, const Yaml& yaml) {
    yaml.AllowOnly({"ground", "front", "bed", "path", "shore", "water"});
    // Values go to fields by position, so this order must match the struct's. Front, bed, path and
    // shore share one type, and swapping two of them would still compile.
    return {Ramp::Read(job, yaml["ground"]), ReadPaint(job, yaml["front"]), ReadPaint(job, yaml["bed"]),
            ReadPaint(job, yaml["path"]),    ReadPaint(job, yaml["shore"]), Ramp::Read(job, yaml["water"])};
}

GroundColors GroundColors::Toward(const GroundColors& other, float share) const {
    // A share of 0 gives these colours and 1 gives the other's: at 0.25, a channel going from 0.2
    // to 0.6 comes out as 0.3.
    const auto mix = [&](Vec3 from, Vec3 to) { return Lerp(from, to, share); };
    const auto mixRamps = [&](Ramp from, Ramp to) { return Ramp{mix(from.dark, to.dark), mix(from.light, to.light)}; };
    return {mixRamps(ground, other.ground), mix(front, other.front), mix(bed, other.bed),
            mix(path, other.path),          mix(shore, other.shore), mixRamps(water, other.water)};
}

HillRow HillRow::Read(Job& job, const Yaml& yaml) {
    yaml.AllowOnly({"z", "top", "every", "radius", "height", "colors"});
    // Each axis of the radius is raised to at least 1 by itself, so [0.5, 6] becomes [1, 6].
    return {.z = Span::Read(yaml["z"], {22, 26}),
            .top = Span::Read(yaml["top"], {0, 1}),
            .every = ReadSpacing(yaml["every"]),
            .radius = glm::max(yaml["radius"].As<Vec2>(), 1.0f),
            .height = yaml["height"].Or(2.8f),
            .colors = Ramp::Read(job, yaml["colors"])};
}

ScatterRule ScatterRule::Read(Job& job, const Yaml& yaml) {
    yaml.AllowOnly({"models", "row", "x", "z", "y", "every", "clump", "spread", "scale", "turn", "place", "detail"});
    ScatterRule rule;
    for (const Yaml& model : yaml["models"].Items()) rule.models.push_back(ReadModelName(job, model));
    if (rule.models.empty()) yaml.Fail("name a model to scatter");
    if (!yaml["row"] && !yaml["z"]) yaml.Fail("give 'z' or 'row'");
    if (yaml["row"]) rule.row = ReadMapCurve(yaml["row"]);
    // Infinite ends mean no limit sideways, so x is something to clip against, not a range to draw
    // from as it stands.
    rule.x = Span::Read(yaml["x"], {-Infinity, Infinity});
    // With only a row given, this stays at 0 to 0.
    rule.z = Span::Read(yaml["z"], {});
    // Left empty when absent, since a height of 0 is a real height to hang at.
    if (yaml["y"]) rule.y = Span::Read(yaml["y"], {});
    rule.every = ReadSpacing(yaml["every"]);
    rule.clump = Span::Read(yaml["clump"], {1, 1});
    rule.spread = yaml["spread"].Or(1.0f);
    rule.scale = Span::Read(yaml["scale"], {1, 1});
    // Models in a row are not turned unless the rule says so; the others vary around facing the
    // camera.
    rule.turn = Span::Read(yaml["turn"], rule.row ? Span{} : FacingCamera);
    if (const Yaml place = yaml["place"]) {
        rule.habitat =
            place.OneOf<Habitat>({{"land", Habitat::Land}, {"shore", Habitat::Shore}, {"water", Habitat::Water}});
    }
    rule.isDetail = yaml["detail"].Or(false);
    return rule;
}

Style Style::Read(Job& job, const Yaml& zone) {
    const auto name = zone["style"].As<std::string>();
    const Yaml file = job.FindYaml("landscapes/" + name + ".yaml");
    if (!file) zone["style"].Fail(fmt::format("there is no landscapes/{}.yaml", name));
    file.AllowOnly({"colors", "hills", "scatter"});

    Yaml colors = file["colors"];
    // Colours merge key by key, so a zone can change one and keep the rest. A ramp is replaced as
    // a pair. The merge comes before GroundColors::Read, which then checks the zone's keys along
    // with the file's.
    for (const auto& [key, color] : zone["colors"].Entries()) colors = colors.With(key, color);
    // Lists do not merge: a zone that gives hills replaces all of the file's hills.
    const auto listOf = [&](std::string_view key) { return (zone[key] ? zone : file)[key].Items(); };

    Style style{.colors = GroundColors::Read(job, colors)};
    for (const Yaml& row : listOf("hills")) style.hills.push_back(HillRow::Read(job, row));
    for (const Yaml& rule : listOf("scatter")) style.scatter.push_back(ScatterRule::Read(job, rule));
    return style;
}

}  // namespace Bake::Landscape
