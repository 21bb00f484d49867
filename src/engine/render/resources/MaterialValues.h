#pragma once

#include <optional>

#include "engine/render/resources/Texture.h"

template <class T>
class TypeBuilder;

/// The values that shading reads, any of which may be left unset. The calls throw on a name that no shading has.
struct MaterialValues {
    static void Describe(TypeBuilder<MaterialValues>& type);
    template <class T>
    static void DescribeValues(TypeBuilder<T>& type) {
        type.Field("_BaseMap", &MaterialValues::picture);
        type.Field("_BaseMap_ST", &MaterialValues::pictureWindow);
        type.Field("_Color", &MaterialValues::color);
        type.Field("_Contrast", &MaterialValues::contrast);
        type.Field("_mudAmount", &MaterialValues::mudAmount);
        type.Field("_ShineToggle", &MaterialValues::shine);
    }

    /// "_Contrast" (a glow, 0 to 1), "_mudAmount" (0 to 3) and "_ShineToggle" (0 or 1).
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    float GetFloat(std::string_view name) const;

    /// "_Color".
    void SetColor(std::string_view name, Color value);
    Color GetColor() const { return color.value_or(Color::White); }

    /// "_BaseMap".
    void SetTexture(std::string_view name, AssetRef<Texture> value);
    /// "_BaseMap_ST": the picture's scale (x, y) and offset (z, w).
    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetPictureWindow() const { return pictureWindow.value_or(Vec4(1, 1, 0, 0)); }
    Vec2 MainTextureOffset() const { return {GetPictureWindow().z, GetPictureWindow().w}; }
    void SetMainTextureOffset(Vec2 offset) { pictureWindow = Vec4(Vec2(GetPictureWindow()), offset); }

    /// Takes over whatever `other` has set.
    void Override(const MaterialValues& other);

    AssetRef<Texture> picture;
    std::optional<Vec4> pictureWindow;
    std::optional<Color> color;
    std::optional<float> contrast;
    std::optional<float> mudAmount;
    std::optional<float> shine;
};
