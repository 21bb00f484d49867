#pragma once

#include "engine/render/resources/Texture.h"

/// A texture with a size in the world, centred on its object.
class Sprite : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    explicit Sprite(AssetRef<Texture> texture);

    /// The texture of that name.
    static AssetRef<Sprite> Load(const std::string& name);

    /// Never null.
    const AssetRef<Texture>& GetTexture() const { return texture; }
    /// In pixels.
    Vec2 Size() const { return texture->Size(); }
    Vec2 WorldSize() const { return Size() / PixelsPerUnit; }

private:
    AssetRef<Texture> texture;
};
