/*
 * Wraps a texture in a sprite and refuses a null one, so that Size() can dereference it unchecked.
 */
#include "engine/render/resources/Sprite.h"

#include "engine/assets/AssetLibrary.h"

Sprite::Sprite(AssetRef<Texture> texture) : texture(std::move(texture)) {
    if (!this->texture) throw std::invalid_argument("A sprite needs a texture");
}

AssetRef<Sprite> Sprite::Load(const std::string& name) { return MakeAsset<Sprite>(RequireAsset<Texture>(name)); }
