/*
 * Reacts to a train entering a puddle according to its speed. Below 10 there is a sound and
 * perhaps a change of expression; from 10 up, particles, a sound and a splat over the screen. The
 * splat is a routine that shows a random picture, holds it, fades it and hides the overlay.
 * hasSetted links the two: entering sets it, and the end of the routine clears it, so driving in
 * again meanwhile starts no second splat.
 */
#include "world/trackside/PuddleSplash.h"

#include "core/utils/ListExtensions.h"
#include "core/utils/ParticleSystemUtility.h"
#include "core/utils/ScreenUtils.h"
#include "core/utils/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/voice/JourneyExpressionController.h"
#include "world/trackside/TrainRegions.h"

namespace {

constexpr float SplashingSpeed = 10;
constexpr float MediumSplashAbove = 13;
constexpr float LargeSplashFrom = 15;
constexpr float SplatHoldSeconds = 0.5f;
constexpr float SplatFadeSeconds = 2;

/// Screen pixels, as the overlay's canvas measures them.
Vec2 OverlaySize() {
    const Vec2 screen = Screen::Size();
    if (!Quobbin::Utils::IsWideScreenDevice()) return screen;
    // Gives a 2:1 area that still covers the screen, by growing whichever side is short. 2000 by
    // 1080 becomes 2160 by 1080, as half the width is under the height; 2400 by 1080 becomes 2400
    // by 1200.
    if (screen.x / 2 < screen.y) return {2 * screen.y, screen.y};
    return {screen.x, screen.x / 2};
}

}  // namespace

void PuddleSplash::Describe(TypeBuilder<PuddleSplash>& type) {
    type.Inject(&PuddleSplash::journeyController);
    type.InjectOptional(&PuddleSplash::journeyExpressionController);
    type.Field("parentObject", &PuddleSplash::parentObject);
    type.Field("imageRect", &PuddleSplash::imageRect);
    type.Field("image", &PuddleSplash::image);
    type.Field("splatTextures", &PuddleSplash::splatTextures);
    type.Field("splatColor", &PuddleSplash::splatColor);
    type.Field("splashParticles", &PuddleSplash::splashParticles);
    type.Field("doesntLikeSpeed", &PuddleSplash::doesntLikeSpeed);
    type.Field("smallSplash", &PuddleSplash::smallSplash);
    type.Field("mediumSplash", &PuddleSplash::mediumSplash);
    type.Field("largeSplash", &PuddleSplash::largeSplash);
    type.Property("hasSetted", &PuddleSplash::hasSetted);
    type.Operation("ShowSplat", &PuddleSplash::ShowSplat);
}

void PuddleSplash::OnCreated() {
    const Ref<Canvas> canvas = imageRect->GetComponentInParent<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
    // Turns pixels into canvas units: 2400 by 1200 at a scale factor of 2 gives 1200 by 600.
    // Without a canvas, pixels are used as they are.
    imageRect->SetSizeDelta(OverlaySize() / pixelsPerUnit);
    parentObject->SetActive(false);
}

void PuddleSplash::OnZoneEnter(Collider&) {
    // The absolute value makes reversing through the puddle count like driving forward.
    const float speed = std::abs(journeyController->GetTrainCharacter()->CurrentSpeed());
    if (speed < SplashingSpeed) {
        PlaySplashSound(speed);
        if (journeyExpressionController && SelectedCharacterHasTrait(doesntLikeSpeed))
            journeyExpressionController->ChangeExpression(ExpressionRequest::Excited);
        return;
    }
    for (const Ref<ParticleSystem>& splash : splashParticles) ParticleSystemUtility::PlayParticles(*splash);
    PlaySplashSound(speed);
    // The exchange sets the flag and yields its old value, so the routine starts only if no splat
    // was marked as showing.
    if (!std::exchange(hasSetted, true)) StartRoutine(Splat());
}

std::string_view PuddleSplash::SplashSoundFor(float speed) const {
    if (speed < MediumSplashAbove) return smallSplash;
    if (speed > MediumSplashAbove) return speed < LargeSplashFrom ? mediumSplash : largeSplash;
    return {};
}

void PuddleSplash::PlaySplashSound(float speed) const { Audio::Get().PlayAt(SplashSoundFor(speed), GetTransform()); }

void PuddleSplash::ShowSplat() { StartRoutine(Splat()); }

TimedRoutine PuddleSplash::Splat() {
    // Needs at least one texture in splatTextures.
    image->SetSprite(CoreExtensions::Shuffle(splatTextures).front());
    // The previous fade ended with the image transparent, so full alpha has to be restored before
    // it is shown.
    image->SetColor(splatColor.WithAlpha(1));
    image->GetObject().SetActive(true);
    parentObject->SetActive(true);
    co_await Seconds(SplatHoldSeconds);
    co_await Quobbin::Utils::DoActionForDuration(
        SplatFadeSeconds, [this](float progress) { image->SetAlpha(1 - Clamp01(progress * progress)); });
    image->SetSprite({});
    image->GetObject().SetActive(false);
    parentObject->SetActive(false);
    // Cleared last, some 2.5 seconds after the start, once the overlay is hidden and free for the
    // next splat.
    hasSetted = false;
}
