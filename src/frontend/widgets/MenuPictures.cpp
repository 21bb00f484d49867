/*
 * Animates menu pictures in two ways. One component shifts a texture's UV rectangle every frame.
 * The other walks through a list of sprites and a list of images together, fading the old image
 * out while the new one fades in, each fade being a routine of its own.
 */
#include "frontend/widgets/MenuPictures.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"

void ScrollingImage::Describe(TypeBuilder<ScrollingImage>& type) {
    type.Field("rawImage", &ScrollingImage::rawImage);
    type.Field("scrollMovement", &ScrollingImage::scrollMovement);
}

void ScrollingImage::OnFrame() {
    Rect uv = rawImage->UvRect();
    const Vec2 moved = uv.Min() + scrollMovement * Time::DeltaTime();
    // Only the corner moves; width and height stay, so the picture slides without being stretched.
    uv.x = moved.x;
    uv.y = moved.y;
    rawImage->SetUvRect(uv);
}

void CyclingImages::Describe(TypeBuilder<CyclingImages>& type) {
    type.Field("sprites", &CyclingImages::sprites);
    type.Field("images", &CyclingImages::images);
    type.Field("currentSpriteIndex", &CyclingImages::currentSpriteIndex);
    type.Field("currentImageIndex", &CyclingImages::currentImageIndex);
    type.Operation("UpdateImages", &CyclingImages::UpdateImages);
}

void CyclingImages::OnStarted() {
    // Empty lists must stop here, since UpdateImages divides by both sizes.
    if (sprites.empty() || images.empty()) return Log::Warning("CyclingImages needs a picture and an image");
    for (const Ref<Image> image : images) image->SetAlpha(0);
    FadeIn(currentImageIndex);
    StartRoutine(Repeat());
}

TimedRoutine CyclingImages::Repeat() {
    while (true) {
        co_await Seconds(StepSeconds);
        UpdateImages();
    }
}

void CyclingImages::UpdateImages() {
    // Taken before the indices advance, or the image on show would be lost. They wrap separately:
    // 3 sprites on 2 images give the pairs 0-0, 1-1, 2-0, 0-1.
    const Ref<Image> previous = images.at(currentImageIndex);
    currentSpriteIndex = (currentSpriteIndex + 1) % std::ssize(sprites);
    currentImageIndex = (currentImageIndex + 1) % std::ssize(images);
    // Must start before FadeIn: with a single image both fades act on it, and the later one has to
    // win.
    StartRoutine(Fade(previous, 0));
    FadeIn(currentImageIndex);
}

void CyclingImages::FadeIn(int image) {
    images.at(image)->SetSprite(sprites.at(currentSpriteIndex));
    StartRoutine(Fade(images[image], 1));
}

/// A fade that began earlier on the same image may still be running: the later one ends last, and wins.
TimedRoutine CyclingImages::Fade(Ref<Graphic> graphic, float to) {
    const float from = graphic->Alpha();
    for (float elapsed = 0; elapsed < FadeSeconds; elapsed += Time::RealDeltaTime()) {
        graphic->SetAlpha(Lerp(from, to, elapsed / FadeSeconds));
        co_await NextFrame();
    }
    // The loop ends without reaching the full fraction, so the exact target is set here.
    graphic->SetAlpha(to);
}
