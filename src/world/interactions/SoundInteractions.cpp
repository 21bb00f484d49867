/*
 * Sound components that act at scene start, on a trigger or on entering and leaving a zone. Those
 * built on InteractionBase report through started and finished, and the triggered ones fire
 * finished as soon as the sound controller's call returns. The music zone and the plain start
 * sound report nothing and just pass their request on.
 */
#include "world/interactions/SoundInteractions.h"

#include "core/context/GameContext.h"
#include "core/utils/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "trains/voice/JourneySoundController.h"

void Play2DSoundOnStart::Describe(TypeBuilder<Play2DSoundOnStart>& type) {
    type.Base<InteractionBase>();
    type.Field("startSoundsList", &Play2DSoundOnStart::startSoundsList);
}

void Play2DSoundOnStart::OnStarted() {
    constexpr float QuietStartSeconds = 1;
    started.Trigger();
    if (GameContext::ReturnJourney) {
        // The return journey plays none of the sounds, yet finished still fires after a second, so
        // whatever waits for it can go on.
        StartRoutine(Quobbin::Utils::DoAfter(QuietStartSeconds, [this] { finished.Trigger(); }));
        return;
    }
    for (const std::string& sound : startSoundsList) {
        // The listener is added per sound, so finished fires as each one ends: two sounds of 2 and
        // 5 seconds give it at 2 and at 5. A sound for which Play returns null adds no listener.
        if (const Ref<PlayingSound> playing = Audio::Get().Play(sound))
            playing->finished.AddListener({this, [this] { finished.Trigger(); }});
    }
}

void ChangeAmbienceInteraction::Describe(TypeBuilder<ChangeAmbienceInteraction>& type) {
    type.Base<InteractionBase>();
    type.Inject(&ChangeAmbienceInteraction::journeySoundController);
    type.Field("ambienceName", &ChangeAmbienceInteraction::ambienceName);
}

void ChangeAmbienceInteraction::Trigger() {
    started.Trigger();
    journeySoundController->StartNewAmbience(ambienceName);
    finished.Trigger();
}

void FadePlaylistToVolumeInteraction::Describe(TypeBuilder<FadePlaylistToVolumeInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("playlistController", &FadePlaylistToVolumeInteraction::playlistController);
    type.Field("targetVolume", &FadePlaylistToVolumeInteraction::targetVolume);
    type.Field("fadeTime", &FadePlaylistToVolumeInteraction::fadeTime);
}

void FadePlaylistToVolumeInteraction::Trigger() {
    started.Trigger();
    // Finished does not wait for fadeTime. With a fade of 3 seconds, a listener that needs the
    // target volume must wait those 3 seconds itself.
    playlistController->FadeToVolume(targetVolume, fadeTime);
    finished.Trigger();
}

void FireCustomSoundEventInteraction::Describe(TypeBuilder<FireCustomSoundEventInteraction>& type) {
    type.Base<InteractionBase>();
    type.Inject(&FireCustomSoundEventInteraction::journeySoundController);
    type.Field("customEvent", &FireCustomSoundEventInteraction::customEvent);
}

void FireCustomSoundEventInteraction::Trigger() {
    started.Trigger();
    journeySoundController->FireCustomEvent(customEvent);
    finished.Trigger();
}

void SFXPlayOnStartInteraction::Describe(TypeBuilder<SFXPlayOnStartInteraction>& type) {
    type.Field("onStartSFX", &SFXPlayOnStartInteraction::onStartSFX);
}

void SFXPlayOnStartInteraction::OnStarted() { Audio::Get().PlayAt(onStartSFX, GetTransform()); }

void FadeMusicInAreaInteraction::Describe(TypeBuilder<FadeMusicInAreaInteraction>& type) {
    type.Inject(&FadeMusicInAreaInteraction::journeySoundController);
    type.Property("triggerAreaEntered", &FadeMusicInAreaInteraction::triggerAreaEntered);
}

namespace {

// The music is turned down to a hundredth rather than stopped, so that leaving only has to raise
// the volume again.
constexpr float HushedVolume = 0.01f;
constexpr float HushSeconds = 0.1f;

}  // namespace

void FadeMusicInAreaInteraction::OnZoneEnter(Collider&) {
    triggerAreaEntered = true;
    journeySoundController->FadeCurrentMusicPlaylistToVolume(HushedVolume, HushSeconds);
}

void FadeMusicInAreaInteraction::OnZoneExit(Collider&) {
    triggerAreaEntered = false;
    // The volume goes back to 1, not to a level remembered from the moment of entry.
    journeySoundController->FadeCurrentMusicPlaylistToVolume(1, HushSeconds);
}
