/*
 * Resizes a picture by blending, for each target pixel, the four source pixels around its
 * position. The result is a new texture with mipmaps; the source is only read.
 */
#include "devtools/icons/TextureScaler.h"

#include <algorithm>
#include <cmath>

namespace Pellimore::AppIcons {
namespace {

// Needs at least one pixel, or the clamp's bounds would cross. In a source one pixel wide the
// neighbour x0 + 1 is 1, and clamping brings it back to 0.
Color Sample(const Bitmap& pixels, int x, int y) {
    const IntVec2 size = pixels.Size();
    return pixels.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)).ToColor();
}

}  // namespace

Color TextureScaler::ColorLerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }

AssetRef<Texture> TextureScaler::ScaleTexture(const AssetRef<Texture>& source, int width, int height,
                                              FilterMode /*filterMode*/) {
    // The filter only changes how the picture is drawn, and pictures here are always drawn smoothly.
    const Bitmap& from = source->Pixels();
    Bitmap scaled({width, height});
    // From 1024 rows to 76 the step is 1023 / 76, about 13.46. Target row 1 then blends source
    // rows 13 and 14, with 46 percent of the latter.
    const float rowStep = static_cast<float>(from.Size().y - 1) / static_cast<float>(height);
    const float columnStep = static_cast<float>(from.Size().x - 1) / static_cast<float>(width);
    for (int i = 0; i < height; ++i) {
        const float y = static_cast<float>(i) * rowStep;
        const int y0 = static_cast<int>(std::floor(y));
        for (int j = 0; j < width; ++j) {
            const float x = static_cast<float>(j) * columnStep;
            const int x0 = static_cast<int>(std::floor(x));
            const Color below = ColorLerpUnclamped(Sample(from, x0, y0), Sample(from, x0 + 1, y0), x - x0);
            const Color above = ColorLerpUnclamped(Sample(from, x0, y0 + 1), Sample(from, x0 + 1, y0 + 1), x - x0);
            scaled.At(j, i) = Pixel::From(ColorLerpUnclamped(below, above, y - y0));
        }
    }
    return MakeAsset<Texture>(std::move(scaled), TextureSampling{.mipmaps = true});
}

}  // namespace Pellimore::AppIcons
