/*
 * Holds a picture either as encoded bytes or as decoded pixels, and copies it to an OpenGL texture
 * on the first Bind and after each change. Loading a file only measures it. Pixels() and Paste()
 * decode it for good, while an upload from encoded bytes decodes into a temporary and keeps the
 * bytes. Each change sets `stale`, which the next Bind clears by uploading again.
 */
#include "engine/render/resources/Texture.h"

#include <GLES3/gl3.h>

#include "engine/assets/ContentFiles.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/render/resources/BuiltinPictures.h"

namespace {

constexpr std::string_view BuiltinFolder = "builtin/";

/// Filtering straight alpha would give every picture a fringe.
Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728, and 25855 / 255 gives 101
        // where plain division would give 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

/// Each pixel is the mean of the two by two above it, or of fewer at an odd edge. Alpha is premultiplied, so colour
/// and coverage average alike.
Bitmap HalfSize(const Bitmap& source) {
    const IntVec2 from = source.Size();
    // Halves round down but stay at 1 or more, so 5 by 1 becomes 2 by 1.
    Bitmap half(glm::max(from / 2, 1));
    const IntVec2 to = half.Size();
    const Pixel* in = source.Pixels().data();
    Pixel* out = half.Pixels().data();
    for (int y = 0; y < to.y; ++y) {
        const Pixel* low = in + std::ptrdiff_t{2 * y} * from.x;
        // A source one pixel high has no second row, so row 0 is read twice. `right` does the same
        // for a single column.
        const Pixel* high = in + std::ptrdiff_t{std::min(2 * y + 1, from.y - 1)} * from.x;
        for (int x = 0; x < to.x; ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, from.x - 1);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                // The sum is an int, so four bytes cannot overflow it. Adding 2 rounds: 1, 2, 2
                // and 2 make 9 / 4 = 2, not 7 / 4 = 1.
                return static_cast<std::uint8_t>(
                    (low[left].*channel + low[right].*channel + high[left].*channel + high[right].*channel + 2) / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

Texture::Texture(Bitmap pixels, TextureSampling sampling) : sampling(sampling) { SetPixels(std::move(pixels)); }

AssetRef<Texture> Texture::Load(const std::string& name) {
    if (name.starts_with(BuiltinFolder)) {
        std::optional<Bitmap> painted = PaintBuiltinPicture(name.substr(BuiltinFolder.size()));
        if (!painted) throw DataError("there is no such built-in picture");
        return MakeAsset<Texture>(std::move(*painted), TextureSampling{.mipmaps = true});
    }
    AssetRef<Texture> texture = FromEncoded(ContentFiles::Get().Read("pictures/" + name + ".png"));
    if (!texture) throw DataError("it is not a picture");
    return texture;
}

AssetRef<Texture> Texture::FromEncoded(std::string bytes) {
    const std::optional<IntVec2> size = Bitmap::Measure(bytes);
    if (!size) return nullptr;
    auto texture = MakeAsset<Texture>(Bitmap(), TextureSampling{.mipmaps = true});
    // Set after construction, because the constructor takes the size from the empty bitmap and
    // clears `encoded`.
    texture->size = *size;
    texture->encoded = std::move(bytes);
    return texture;
}

const Bitmap& Texture::Pixels() {
    // Happens once, since SetPixels clears `encoded`. It also marks the texture stale, so the next
    // Bind uploads.
    if (!encoded.empty()) SetPixels(Decode());
    return pixels;
}

Bitmap Texture::Decode() const {
    if (std::optional<Bitmap> decoded = Bitmap::Decode(encoded)) return std::move(*decoded);
    Log::Error("The picture '{}' is damaged", AssetName());
    // A file whose size could be read may still fail to decode. A bitmap of the measured size
    // keeps Size() true.
    return Bitmap(size);
}

void Texture::SetPixels(Bitmap newPixels) {
    pixels = std::move(newPixels);
    size = pixels.Size();
    encoded = std::string();
    stale = true;
}

void Texture::Paste(const Bitmap& patch, IntVec2 corner) {
    // Decodes first if need be: the patch needs pixels to land on, and a later decode would
    // replace it.
    Pixels();
    pixels.Paste(patch, corner);
    stale = true;
}

void Texture::Bind(int unit, Wrap wrap) {
    // Asked before copy.Get(), so that a name first made by that call still leads to an upload.
    const bool upToDate = copy.Exists() && !stale;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.Get());
    // Must follow glBindTexture, as Upload writes to whichever texture is bound.
    if (!upToDate) Upload();
    // Wrapping belongs to the texture, not the unit, so it is set on each Bind in case the last
    // one chose otherwise.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

/// The smaller pictures are worked out here: the software renderer makes them by drawing, which took up to 20 ms a
/// picture, and far more the first time.
void Texture::Upload() {
    // Works on a copy, so `pixels` keeps its straight alpha for later reads and pastes.
    Bitmap level = Premultiplied(encoded.empty() ? pixels : Decode());
    for (int number = 0;; ++number) {
        const IntVec2 shape = level.Size();
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, shape.x, shape.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Pixels().data());
        // A mipmapped texture is incomplete unless its levels go down to 1 by 1: 8 by 2 is
        // followed by 4 by 1, 2 by 1 and 1 by 1.
        if (!sampling.mipmaps || shape == IntVec2(1)) break;
        level = HalfSize(level);
    }
    // OpenGL's default filter expects mipmaps, so a texture with a single level needs GL_LINEAR to
    // be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    stale = false;
}
