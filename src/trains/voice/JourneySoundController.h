#pragma once

#include "engine/scene/SceneComponent.h"

class PlaylistController;
class TrainCharacter;

/// A journey's music and ambience. Times are in seconds, and volumes run from 0 to 1.
class JourneySoundController : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneySoundController>& type);

    /// Starts those of the way out or of the way back.
    void Initialize(Ref<TrainCharacter> engine);
    /// Unless it is the one fired last.
    void FireCustomEvent(const std::string& customEventName);
    /// Unless it is playing already.
    void StartNewAmbience(const std::string& ambienceName);

    void FadeCurrentMusicPlaylistToVolume(float targetVolume, float fadeTime);
    void FadeCurrentMusicAndAmbiencePlaylistToVolume(float targetVolume, float fadeTime);
    void FadeInCurrentMusicAndAmbiencePlaylist(float fadeTime) {
        FadeCurrentMusicAndAmbiencePlaylistToVolume(1, fadeTime);
    }
    void FadeOutCurrentMusicAndAmbiencePlaylist(float fadeTime) {
        FadeCurrentMusicAndAmbiencePlaylistToVolume(0, fadeTime);
    }

private:
    std::string initialMusicLoop = "playCountrysideMusicLoop";
    std::string reverseInitialMusicLoop = "playDesertMusicLoop";
    std::string initialAmbienceLoop = "cgv_sfx_j1_countryside_ambience_loop";
    std::string reverseInitialAmbienceLoop = "cgv_sfx_j1_desert_ambience_loop";
    Ref<PlaylistController> initialMusicPlaylistController;
    Ref<PlaylistController> reverseInitialMusicPlaylistController;
    Ref<PlaylistController> initialAmbiencePlaylistController;
    Ref<PlaylistController> reverseInitialAmbiencePlaylistController;

    Ref<PlaylistController> currentMusicPlaylistController;
    Ref<PlaylistController> currentAmbiencePlaylistController;
    std::string currentAmbience;
    std::string lastCustomEvent;
    Ref<TrainCharacter> trainCharacter;
};
