#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Bitmap.h"

struct TextureSampling {
    bool mipmaps = false;  ///< For pictures that are shown much smaller than they are.
};

/// A picture that can be drawn. It is decoded, and goes to the graphics card, when it first is.
class Texture : public Asset {
public:
    explicit Texture(Bitmap pixels, TextureSampling sampling = {});

    /// pictures/<name>.png, or "builtin/<name>" (see BuiltinPictures.h).
    static AssetRef<Texture> Load(const std::string& name);
    /// From a PNG or JPEG file's bytes; null when they are neither.
    static AssetRef<Texture> FromEncoded(std::string bytes);

    IntVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    const Bitmap& Pixels();
    void SetPixels(Bitmap newPixels);
    /// Replaces a rectangle, which must fit.
    void Paste(const Bitmap& patch, IntVec2 corner);

    enum class Wrap { Clamp, Repeat };
    /// Needs a graphics context. Shaders read it with premultiplied alpha, and with v rising from the bottom row.
    void Bind(int unit = 0, Wrap wrap = Wrap::Clamp);

protected:
    unsigned Name() { return copy.Get(); }

private:
    Bitmap Decode() const;
    void Upload();

    IntVec2 size;
    TextureSampling sampling;
    std::string encoded;  ///< While it is not empty, `pixels` is.
    Bitmap pixels;
    GlName copy{GlName::Kind::Texture};
    bool stale = false;
};
