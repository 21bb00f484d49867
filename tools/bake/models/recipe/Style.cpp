/*
 * Works out the look of one item on top of what it inherits. `Style::Read` runs on a style that
 * already holds the parent's values, so each setting the item leaves out keeps its value.
 */
#include "bake/models/recipe/Style.h"

namespace Bake {

namespace {

constexpr std::array MaterialNames{"paint", "ground", "face", "cloud", "steam", "unlit"};

void ReadMaterial(const Yaml& item, ModelMaterial& material) {
    if (item["face"] || item["project"]) material.name = "face";
    // Read after the default for faces, so that a material named by the item wins.
    material.name = item["material"].Or(material.name);
    if (std::ranges::find(MaterialNames, material.name) == MaterialNames.end()) {
        item["material"].Fail(fmt::format("a material is one of {}", fmt::join(MaterialNames, ", ")));
    }
    material.picture = item["picture"].Or(material.picture);
    material.pictureWindow = item["pictureWindow"].Or(material.pictureWindow);
}

void ReadFineness(const Yaml& item, Fineness& fineness) {
    fineness.sides = RoundToInt(item["sides"].Or<float>(fineness.sides));
    fineness.step = item["step"].Or(fineness.step);
    // Detail multiplies down the tree, unlike sides and step: .5 inside .5 gives .25.
    fineness.factor *= item["detail"].Or(1.0f);
    if (fineness.step < 0.02f || fineness.factor <= 0) item.Fail("step must be .02 or more, and detail above 0");
}

}  // namespace

void Style::Read(const Yaml& item, const Mat4& parentToModel) {
    // Must come before the colour, which is looked up in the changed paints.
    if (item["recolor"]) paints = paints.Recolored(item["recolor"]);
    if (const Yaml node = item["color"]) {
        // A plain colour also ends an inherited ramp.
        ramp = node.IsList() ? std::make_shared<ColorRamp>(item, paints, parentToModel) : nullptr;
        color = ramp ? Vec3(1) : paints.Read(node);
    }
    gloss = item["gloss"].Or(gloss);
    glow = item["glow"].Or(glow);
    shade = item["shade"].Or(shade);
    casts = item["casts"].Or(casts);
    ReadMaterial(item, material);
    ReadFineness(item, fineness);
}

}  // namespace Bake
