/*
 * Gives access to optional shading values by their shader names. Names are checked before anything
 * is stored, so a call that throws on its name changes nothing.
 */
#include "engine/render/resources/MaterialValues.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

void Expect(std::string_view name, std::string_view known) {
    if (name != known) throw std::invalid_argument("No material has a value of this kind named " + std::string(name));
}

// Returns a pointer to the member, so that `SetFloat` and `GetFloat` share one list of names. Any
// name but the last falls through to `Expect`, which throws.
std::optional<float> MaterialValues::* FloatNamed(std::string_view name) {
    if (name == "_Contrast") return &MaterialValues::contrast;
    if (name == "_mudAmount") return &MaterialValues::mudAmount;
    Expect(name, "_ShineToggle");
    return &MaterialValues::shine;
}

}  // namespace

void MaterialValues::Describe(TypeBuilder<MaterialValues>& type) { DescribeValues(type); }

void MaterialValues::Override(const MaterialValues& other) {
    const auto take = [](auto& own, const auto& others) {
        // What counts is whether a value is set, not what it is: a contrast of 0 replaces 0.5, but
        // an unset one leaves it.
        if (others) own = others;
    };
    take(picture, other.picture);
    take(pictureWindow, other.pictureWindow);
    take(color, other.color);
    take(contrast, other.contrast);
    take(mudAmount, other.mudAmount);
    take(shine, other.shine);
}

void MaterialValues::SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }

// An unset value reads as 0, just like one that was set to 0.
float MaterialValues::GetFloat(std::string_view name) const { return (this->*FloatNamed(name)).value_or(0); }

void MaterialValues::SetColor(std::string_view name, Color value) {
    Expect(name, "_Color");
    color = value;
}

void MaterialValues::SetTexture(std::string_view name, AssetRef<Texture> value) {
    Expect(name, "_BaseMap");
    picture = std::move(value);
}

void MaterialValues::SetVector(std::string_view name, Vec4 value) {
    Expect(name, "_BaseMap_ST");
    pictureWindow = value;
}
