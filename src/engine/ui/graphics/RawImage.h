#pragma once

#include "engine/render/resources/Texture.h"
#include "engine/ui/graphics/Graphic.h"

/// A window on a texture, such as a video's. Beyond its edges the texture repeats. Without one it shows nothing.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const AssetRef<Texture>& GetTexture() const { return texture; }
    void SetTexture(AssetRef<Texture> newTexture) { texture = std::move(newTexture); }

    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect rect) { uvRect = rect; }

    void Draw(CanvasMesh& mesh) override;

private:
    static constexpr Rect WholeTexture{0, 0, 1, 1};

    AssetRef<Texture> texture;
    Rect uvRect = WholeTexture;
};
