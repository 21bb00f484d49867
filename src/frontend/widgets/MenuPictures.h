#pragma once

#include "engine/render/resources/Sprite.h"
#include "engine/scene/SceneComponent.h"

class Graphic;
class Image;
class RawImage;

/// Slides the picture inside its frame, for drifting clouds and water.
class ScrollingImage : public SceneComponent {
public:
    static void Describe(TypeBuilder<ScrollingImage>& type);

private:
    void OnFrame() override;

    Ref<RawImage> rawImage;
    Vec2 scrollMovement;  ///< Texture widths and heights a second.
};

/// A slideshow: every few seconds the next picture fades in on the next image, over the last.
class CyclingImages : public SceneComponent {
public:
    static void Describe(TypeBuilder<CyclingImages>& type);
    void UpdateImages();

private:
    static constexpr float StepSeconds = 4;
    static constexpr float FadeSeconds = 0.5f;  ///< In real time.

    void OnStarted() override;
    TimedRoutine Repeat();
    TimedRoutine Fade(Ref<Graphic> graphic, float to);
    void FadeIn(int image);

    std::vector<AssetRef<Sprite>> sprites;
    std::vector<Ref<Image>> images;
    int currentSpriteIndex = 0;
    int currentImageIndex = 0;
};
