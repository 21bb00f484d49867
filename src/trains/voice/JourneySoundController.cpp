/*
 * Keeps a journey's music and ambience going and remembers what is current, so that later fades
 * and changes know what to act on. `Initialize` chooses between the outward and return sets, then
 * starts the music event, the playlists and the ambience. Sounds started by name are guarded
 * against repeats by `lastCustomEvent` and `currentAmbience`, while playlists are held by
 * reference and faded by volume.
 */
#include "trains/voice/JourneySoundController.h"

#include "core/context/GameContext.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/base/Log.h"
#include "trains/character/TrainCharacter.h"

namespace {

constexpr float CrossFadeSeconds = 0.5f;

// A missing playlist leaves `current` untouched. The one that was current is not faded out here.
void FadeIn(Ref<PlaylistController> playlist, Ref<PlaylistController>& current) {
    if (!playlist) return;
    playlist->FadeToVolume(1, CrossFadeSeconds);
    current = playlist;
}

}  // namespace

void JourneySoundController::Describe(TypeBuilder<JourneySoundController>& type) {
    using Self = JourneySoundController;
    type.Field("initialMusicLoop", &Self::initialMusicLoop);
    type.Field("reverseInitialMusicLoop", &Self::reverseInitialMusicLoop);
    type.Field("initialAmbienceLoop", &Self::initialAmbienceLoop);
    type.Field("reverseInitialAmbienceLoop", &Self::reverseInitialAmbienceLoop);
    type.Field("initialMusicPlaylistController", &Self::initialMusicPlaylistController);
    type.Field("reverseInitialMusicPlaylistController", &Self::reverseInitialMusicPlaylistController);
    type.Field("initialAmbiencePlaylistController", &Self::initialAmbiencePlaylistController);
    type.Field("reverseInitialAmbiencePlaylistController", &Self::reverseInitialAmbiencePlaylistController);
    type.Property("currentAmbience", &Self::currentAmbience);
    type.Property("lastCustomEvent", &Self::lastCustomEvent);
    type.Operation("FireCustomEvent", &Self::FireCustomEvent);
    type.Operation("StartNewAmbience", &Self::StartNewAmbience);
    type.Operation("FadeInCurrentMusicAndAmbiencePlaylist", &Self::FadeInCurrentMusicAndAmbiencePlaylist);
    type.Operation("FadeOutCurrentMusicAndAmbiencePlaylist", &Self::FadeOutCurrentMusicAndAmbiencePlaylist);
}

void JourneySoundController::Initialize(Ref<TrainCharacter> engine) {
    // Must come before `StartNewAmbience`, which plays the ambience at the engine only if it is
    // known.
    trainCharacter = engine;
    // Read once, so a later change of direction has no effect until `Initialize` runs again.
    const bool isReturn = GameContext::ReturnJourney;
    const std::string& music = isReturn ? reverseInitialMusicLoop : initialMusicLoop;
    if (!music.empty()) FireCustomEvent(music);
    FadeIn(isReturn ? reverseInitialMusicPlaylistController : initialMusicPlaylistController,
           currentMusicPlaylistController);
    FadeIn(isReturn ? reverseInitialAmbiencePlaylistController : initialAmbiencePlaylistController,
           currentAmbiencePlaylistController);
    StartNewAmbience(isReturn ? reverseInitialAmbienceLoop : initialAmbienceLoop);
}

void JourneySoundController::FireCustomEvent(const std::string& customEventName) {
    // Compares with the last name alone: A, A, B, A fires A, B and A.
    if (customEventName == lastCustomEvent) return;
    Log::Info("FireCustomEvent: {}", customEventName);
    lastCustomEvent = customEventName;
    Audio::Get().FireEvent(customEventName, GetTransform());
}

void JourneySoundController::StartNewAmbience(const std::string& ambienceName) {
    if (ambienceName == currentAmbience) return;
    // The old ambience has to be faded by name before `currentAmbience` is overwritten. The new
    // one starts straight away, so the two overlap for half a second.
    if (!currentAmbience.empty()) {
        Log::Info("FadeOutAllOfSound(ambienceName{}", currentAmbience);
        Audio::Get().FadeOut(currentAmbience, CrossFadeSeconds);
    }
    currentAmbience = ambienceName;
    Audio::Get().Play(ambienceName);
    // Before `Initialize` there is no engine, and just the sound without a position is started.
    if (trainCharacter) Audio::Get().PlayAt(ambienceName, trainCharacter->GetTransform());
}

void JourneySoundController::FadeCurrentMusicPlaylistToVolume(float targetVolume, float fadeTime) {
    if (currentMusicPlaylistController) currentMusicPlaylistController->FadeToVolume(targetVolume, fadeTime);
}

// The two playlists are checked separately, so one still fades when the other is missing.
void JourneySoundController::FadeCurrentMusicAndAmbiencePlaylistToVolume(float targetVolume, float fadeTime) {
    FadeCurrentMusicPlaylistToVolume(targetVolume, fadeTime);
    if (currentAmbiencePlaylistController) currentAmbiencePlaylistController->FadeToVolume(targetVolume, fadeTime);
}
