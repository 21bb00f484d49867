#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/render/resources/MaterialValues.h"
#include "engine/render/resources/Shading.h"

struct MaterialStyle {
    Shading shading = Shading::Paint;
    Blend blend = Blend::Opaque;  ///< An opaque material still blends while its colour is see-through.
    bool twoSided = false;
};

/// A way of shading, and the values that go with it.
class Material : public DataAsset, public MaterialStyle, public MaterialValues {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// Written in place, it needs no `type`.
    static AssetRef<Material> FromData(const Value& data);
    /// A new material. The one shader name is "Sprites/Default": unlit, blended and two-sided.
    static AssetRef<Material> WithShader(std::string_view name);

    AssetRef<Material> Clone() const;
};
