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
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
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
    texture->size = *size;
    texture->encoded = std::move(bytes);
    return texture;
}

const Bitmap& Texture::Pixels() {
    if (!encoded.empty()) SetPixels(Decode());
    return pixels;
}

Bitmap Texture::Decode() const {
    if (std::optional<Bitmap> decoded = Bitmap::Decode(encoded)) return std::move(*decoded);
    Log::Error("The picture '{}' is damaged", AssetName());
    return Bitmap(size);
}

void Texture::SetPixels(Bitmap newPixels) {
    pixels = std::move(newPixels);
    size = pixels.Size();
    encoded = std::string();
    stale = true;
}

void Texture::Paste(const Bitmap& patch, IntVec2 corner) {
    Pixels();
    pixels.Paste(patch, corner);
    stale = true;
}

void Texture::Bind(int unit, Wrap wrap) {
    const bool upToDate = copy.Exists() && !stale;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.Get());
    if (!upToDate) Upload();
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::Upload() {
    const Bitmap ready = Premultiplied(encoded.empty() ? pixels : Decode());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, ready.Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    stale = false;
}
