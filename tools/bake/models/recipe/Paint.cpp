/*
 * Turns colour texts into colours and lays ramps over finished meshes. Paints looks names up among
 * its replacements first, then in the palette, and last reads them as hex. A ColorRamp reads its
 * colours through Paints when it is made, but Tint has to wait until the meshes stand in model
 * space.
 */
#include "bake/models/recipe/Paint.h"

#include "bake/models/recipe/Frame.h"
#include "bake/models/recipe/Scope.h"

namespace Bake {

namespace {

float ReadAmount(const std::string& text, const Yaml& node) {
    // The seed comes from the line, so a `rand()` in a colour gives the same amount whenever that
    // line is read.
    return Scope().Branch(node.GetPlace().line).Expand(Yaml::Plain(text, node.GetPlace())).As<float>();
}

}  // namespace

Paints Paints::Recolored(const Yaml& replacements) const {
    Paints recolored = *this;
    for (const auto& [name, color] : replacements.Entries()) {
        if (!palette(name)) color.Fail(fmt::format("'{}' is not in the palette", name));
        // Read from the unchanged paints, not from the copy, so two colours can trade places.
        recolored.replaced[name] = Read(color);
    }
    return recolored;
}

Vec3 Paints::Parse(const std::string& text, const Yaml& node) const {
    // The last two marks split the text, so the left part may be a mix itself: "a~b~.5~c~.2"
    // blends a and b by half, then goes a fifth of the way to c. Mixes are split before products,
    // so "teal*.5~white~.3" darkens teal alone.
    if (const size_t first = text.find('~'), last = text.rfind('~'); first != last) {
        const size_t middle = text.rfind('~', last - 1);
        return Lerp(Parse(text.substr(0, middle), node), Parse(text.substr(middle + 1, last - middle - 1), node),
                    ReadAmount(text.substr(last + 1), node));
    }
    if (const size_t star = text.find('*'); star != text.npos) {
        return glm::clamp(Parse(text.substr(0, star), node) * ReadAmount(text.substr(star + 1), node), 0.0f, 1.0f);
    }
    if (replaced.contains(text)) return replaced.at(text);
    const std::optional<Color> color = Color::FromHex(palette(text).value_or(text));
    if (!color) node.Fail(fmt::format("'{}' is neither in the palette nor a hex colour", text));
    return color->ToVec4();
}

ColorRamp::ColorRamp(const Yaml& item, const Paints& paints, const Mat4& parentToModel)
    : modelToParent(InverseAffine(parentToModel)) {
    for (const Yaml& color : item["color"].Items()) colors.push_back(paints.Read(color));
    if (colors.size() < 2) item["color"].Fail("a ramp needs two colours or more");
    if (item["ramp"]) range = item["ramp"].As<Vec2>();
    if (item["rampAxis"]) axis = ReadAxis(item["rampAxis"]);
}

void ColorRamp::Tint(std::span<Mesh* const> meshes) const {
    // Without a given range the ramp spans all the meshes together, not one at a time.
    const Vec2 ends = range ? *range : ExtentOf(meshes);
    for (Mesh* mesh : meshes) {
        for (MeshVertex& vertex : mesh->vertices)
            vertex.color *= ColorAt(InverseLerp(ends.x, ends.y, HeightOf(vertex)));
    }
}

Vec2 ColorRamp::ExtentOf(std::span<Mesh* const> meshes) const {
    Vec2 extent{Infinity, -Infinity};
    for (const Mesh* mesh : meshes) {
        for (const MeshVertex& vertex : mesh->vertices) {
            extent = {std::min(extent.x, HeightOf(vertex)), std::max(extent.y, HeightOf(vertex))};
        }
    }
    return extent;
}

Vec3 ColorRamp::ColorAt(float share) const {
    const float place = share * (colors.size() - 1);
    // The cap keeps a next colour in reach: with 3 colours a share of 0.75 is place 1.5, midway
    // between the last two, and a share of 1 is place 2, index 1, fully at the last.
    const size_t index = std::min<size_t>(place, colors.size() - 2);
    return Lerp(colors[index], colors[index + 1], SmoothStep(0, 1, place - index));
}

}  // namespace Bake
