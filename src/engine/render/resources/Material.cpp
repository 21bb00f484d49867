/*
 * Makes materials from data, from a shader's name or from another material, and lists their fields
 * for reflection. A material's state lies in two bases, `MaterialStyle` and `MaterialValues`,
 * which are filled separately.
 */
#include "engine/render/resources/Material.h"

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shading", &Material::shading);
    type.Field("blend", &Material::blend);
    type.Field("twoSided", &Material::twoSided);
    DescribeValues(type);
}

AssetRef<Material> Material::FromData(const Value& data) {
    const auto material = MakeAsset<Material>();
    TypeOf<Material>().ReadFields(Instance::Of(*material), data, ReadContext::None());
    return material;
}

AssetRef<Material> Material::WithShader(std::string_view name) {
    if (name != "Sprites/Default") throw DataError("there is no shader named '{}'", name);
    const auto material = MakeAsset<Material>();
    static_cast<MaterialStyle&>(*material) = {Shading::Unlit, Blend::Alpha, true};
    return material;
}

AssetRef<Material> Material::Clone() const {
    const auto clone = MakeAsset<Material>();
    // The style is assigned whole. The values can go through `Override` because the new material
    // has none set, so whatever stays unset here was unset in the original too.
    static_cast<MaterialStyle&>(*clone) = *this;
    clone->Override(*this);
    return clone;
}
