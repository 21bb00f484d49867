/*
 * Starts the splash's animation and sound together, and ends them with a timed fade.
 * StopAndFadeOut halts the animator and starts FadeOut, which lowers the volume while a covering
 * graphic turns opaque.
 */
#include "frontend/splash/AnimatedSplash.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/graphics/Graphic.h"

namespace Pellimore::UI::Splash {

void AnimatedSplash::Describe(TypeBuilder<AnimatedSplash>& type) {
    type.Field("backgroundColor", &AnimatedSplash::backgroundColor);
    type.Field("animator", &AnimatedSplash::animator);
    type.Field("fadeOutRenderer", &AnimatedSplash::fadeOutRenderer);
    type.Field("audioClip", &AnimatedSplash::audioClip);
    type.Field("audioSource", &AnimatedSplash::audioSource);
    type.Operation("Play", &AnimatedSplash::Play);
    type.Operation("StopAndFadeOut", &AnimatedSplash::StopAndFadeOut);
}

void AnimatedSplash::Play() {
    animator->SetTrigger(playTrigger);
    audioSource->PlayOneShot(audioClip);
}

void AnimatedSplash::StopAndFadeOut(float fadeOutDuration) {
    // Disabled first, so the animation stands still while the cover fades in.
    animator->SetEnabled(false);
    StartRoutine(FadeOut(fadeOutDuration));
}

TimedRoutine AnimatedSplash::FadeOut(float duration) {
    // The fade scales down from the volume in use, not from full volume.
    const float volume = audioSource->volume;
    const Color clear = backgroundColor.WithAlpha(0);
    // Made clear before it is activated, or it could show in its former colour.
    fadeOutRenderer->SetColor(clear);
    fadeOutRenderer->GetObject().SetActive(true);
    // A duration of zero or less skips the loop, so nothing is divided by it and the end state is
    // set at once.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        const float t = Clamp01(elapsed / duration);
        audioSource->volume = volume * (1 - t);
        fadeOutRenderer->SetColor(Lerp(clear, backgroundColor, t));
        co_await NextFrame();
    }
    audioSource->Stop();
    // The loop ends before t reaches 1, so the full colour is set here. With a duration of 1 and
    // frames of 0.4, t is 0, 0.4 and 0.8.
    fadeOutRenderer->SetColor(backgroundColor);
}

}  // namespace Pellimore::UI::Splash
