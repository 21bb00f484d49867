#pragma once

#include "engine/render/resources/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

struct CanvasPaint;

/// How an image shows a fill amount below 1.
enum class ImageFill { FromLeft, Clockwise };

/// A picture stretched over its rectangle and tinted by its colour. Without a picture, a plain rectangle.
class Image : public Graphic {
public:
    /// Slices count in canvas units, and interface pictures are drawn at twice the size they are shown.
    static constexpr float PixelsPerUnit = 2;

    static void Describe(TypeBuilder<Image>& type);

    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> newSprite) { sprite = std::move(newSprite); }
    /// Shown in place of the sprite until set to null.
    void SetOverrideSprite(AssetRef<Sprite> newSprite) { overrideSprite = std::move(newSprite); }
    const AssetRef<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void SetPreserveAspect(bool isOn) { preserveAspect = isOn; }
    void SetCoversArea(bool isOn) { coversArea = isOn; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0 : Clamp01(amount); }

    /// From 0, whole, to 1, melted away.
    float Dissolve() const { return dissolve; }
    void SetDissolve(float amount) { dissolve = Clamp01(amount); }

    void Draw(CanvasMesh& mesh) override;

private:
    void DrawFromLeft(CanvasMesh& mesh, const CanvasPaint& paint, Rect area) const;

    AssetRef<Sprite> sprite;
    AssetRef<Sprite> overrideSprite;
    Padding slice;                ///< The borders that do not stretch.
    bool preserveAspect = false;  ///< Shrinks the picture to fit inside its rectangle at its own proportions.
    bool coversArea = false;      ///< Fills the rectangle at the picture's proportions, cutting off what overflows.
    ImageFill fill = ImageFill::FromLeft;
    float fillAmount = 1;
    float dissolve = 0;
};
