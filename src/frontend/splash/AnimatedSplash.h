/*
 * Declares a splash that can be played and faded out, and a small component that plays it when its
 * scene starts. The splash's scene references and colour are set through Describe.
 */
#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class AudioClip;
class AudioSource;
class Graphic;

namespace Pellimore::UI::Splash {

/// A splash that plays an animation with its sound, and can melt into its background.
class AnimatedSplash : public SceneComponent {
public:
    static void Describe(TypeBuilder<AnimatedSplash>& type);

    void Play();
    // Takes the length of the fade in seconds.
    void StopAndFadeOut(float fadeOutDuration);

private:
    TimedRoutine FadeOut(float duration);

    // Also the colour that the fade ends on; only its alpha changes on the way.
    Color backgroundColor{0.7176471f, 0.9137255f, 0.94509804f, 1};
    Ref<Animator> animator;
    Ref<Graphic> fadeOutRenderer;  ///< Covers the splash.
    AssetRef<AudioClip> audioClip;
    Ref<AudioSource> audioSource;
    AnimatorId playTrigger = "Play";
};

}  // namespace Pellimore::UI::Splash

using Pellimore::UI::Splash::AnimatedSplash;

// Keeps the start apart from the splash itself, which waits until Play is called.
class PlaySplashAnimation : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlaySplashAnimation>& type) {
        type.Field("animatedSplash", &PlaySplashAnimation::animatedSplash);
    }

private:
    void OnStarted() override { animatedSplash->Play(); }

    Ref<AnimatedSplash> animatedSplash;
};
