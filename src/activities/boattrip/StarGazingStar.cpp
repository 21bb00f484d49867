/*
 * Drives one star's size, colour and turning. OnFrame sets the size from a swing between two
 * limits times a multiplier; Highlight and ResetHighlight change that multiplier, fade the colours
 * and start or end the turning. The highlighted flag is what keeps the Spin routine going.
 */
#include "activities/boattrip/StarGazingStar.h"

#include "engine/math/Random.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace CGV::BoatTrip::StarGazing {

void StarGazingStar::Describe(TypeBuilder<StarGazingStar>& type) {
    using Self = StarGazingStar;
    type.Field("defaultColor", &Self::defaultColor);
    type.Field("defaultGlow", &Self::defaultGlow);
    type.Field("amountMultiplier", &Self::amountMultiplier);
    type.Field("maxSize", &Self::maxSize);
    type.Field("minSize", &Self::minSize);
    type.Field("spriteRenderer", &Self::spriteRenderer);
    type.Field("glowRenderer", &Self::glowRenderer);
    type.Property("highlighted", &Self::highlighted);
    type.Property("IsConnected", &Self::IsConnected);
}

void StarGazingStar::OnStarted() {
    RendererScale = spriteRenderer->GetTransform().LocalScale();
    // A random starting phase keeps the stars from twinkling in step.
    scaleAmount = Random::Range(0.0f, 1.0f);
}

void StarGazingStar::OnFrame() {
    const float range = maxSize - minSize;
    // PingPong divides by its length, so equal limits are handled apart. With limits 0.02 and 0.05
    // and scaleAmount 0.04, it folds back to 0.02 and the size is 0.04.
    const float size = range == 0 ? minSize : minSize + PingPong(scaleAmount, range);
    GetTransform().SetLocalScale(Vec3(highlightMultiplier * size));
    scaleAmount += Time::DeltaTime() * amountMultiplier;
}

void StarGazingStar::Highlight(Color glowColor) {
    const bool wasHighlighted = highlighted;
    highlighted = true;
    // The flag is already set here, since Spin tests it first. A repeated call leaves the running
    // Spin alone.
    if (!wasHighlighted) StartRoutine(Spin());
    highlightMultiplier = 1.1f;
    // An alpha far above 1 makes the star opaque almost as soon as the fade begins.
    TweenColors({glowColor.r, glowColor.g, glowColor.b, 100}, {glowColor.r, glowColor.g, glowColor.b, 0.25f});
}

void StarGazingStar::ResetHighlight() {
    highlighted = false;
    // The resting multiplier: a size of 0.03 shows as 0.024, against 0.033 while highlighted.
    highlightMultiplier = 0.8f;
    TweenColors(defaultColor, defaultGlow);
}

void StarGazingStar::TweenColors(Color star, Color glow) const {
    const auto fade = [](SpriteRenderer& renderer, Color to) {
        Tweens::To(
            renderer, [&renderer] { return renderer.GetColor(); },
            [&renderer](Color color) { renderer.SetColor(color); }, to, 0.5f)
            .SetEase(Ease::InOutCirc);
    };
    if (spriteRenderer) fade(*spriteRenderer, star);
    if (glowRenderer) fade(*glowRenderer, glow);
}

void StarGazingStar::SetVisible(bool isVisible) const {
    if (spriteRenderer) spriteRenderer->SetEnabled(isVisible);
    if (glowRenderer) glowRenderer->SetEnabled(isVisible);
}

TimedRoutine StarGazingStar::Spin() {
    while (highlighted) {
        GetTransform().Rotate({0, 0, 0.045f});
        co_await NextFrame();
    }
}

}  // namespace CGV::BoatTrip::StarGazing
