#pragma once

#include "engine/render/resources/Texture.h"

namespace Pellimore::AppIcons {

enum class FilterMode { Point, Bilinear, Trilinear };

namespace TextureScaler {

/// A new picture of that size, sampled bilinearly from the source and kept inside its last row and column.
AssetRef<Texture> ScaleTexture(const AssetRef<Texture>& source, int width, int height, FilterMode filterMode);
/// Not clamped.
Color ColorLerpUnclamped(Color a, Color b, float t);

}  // namespace TextureScaler
}  // namespace Pellimore::AppIcons
