#pragma once

#include "engine/audio/PlayingSound.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/SceneComponent.h"

/// Plays sound groups one after another, round and round; one that loops plays on until it is changed.
/// Playlists that start in the same frame stay in step to the sample, also while their volume is 0.
class PlaylistController : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlaylistController>& type);

    /// From the first track.
    void Play();
    /// Cross-fades to a list of this one track, unless it is playing already.
    void ChangeTo(const std::string& track, float fadeSeconds);
    void Stop(float fadeSeconds);

    float Volume() const { return volume; }
    /// Ends a fade under way.
    void SetVolume(float newVolume);
    void FadeToVolume(float target, float seconds);

    bool IsPlaying() const { return current && current->IsPlaying(); }
    /// The group that is playing, or empty.
    std::string CurrentTrack() const;
    /// How far into it.
    float Seconds() const { return current ? current->Seconds() : 0; }

    void OnStarted() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    void StartTrack(std::size_t index);
    void HandleTrackFinished();
    void ApplyVolume();

    std::vector<AssetRef<SoundGroup>> tracks;
    bool playOnStart = true;
    float volume = 1;
    float targetVolume = 1;
    float fadeRate = 0;  ///< Per second; 0 when there is no fade.
    std::size_t trackIndex = 0;
    Ref<PlayingSound> current;
};
