#pragma once

#include "engine/audio/PlayingSound.h"
#include "engine/scene/SceneComponent.h"

/// Plays clips by itself, without a group. `volume` and `pitch` may be changed while it plays.
/// It is silent while it is inactive or disabled.
class AudioSource : public SceneComponent, public Playback {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Plays `clip` from its start, in place of the last `Play`.
    void Play();
    /// Plays over whatever else is playing, and never loops. A null clip plays nothing.
    void PlayOneShot(AssetRef<AudioClip> oneShot, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    /// One-shots count.
    bool IsPlaying() const;

    void OnActivated() override;
    void OnLateFrame() override;
    void OnDeactivated() override { Stop(); }

    AssetRef<AudioClip> clip;
    bool playOnStart = false;  ///< Each time it is activated.
    bool positional = false;

private:
    struct Voice {
        Ref<PlayingSound> sound;
        float volumeScale;
    };

    Ref<PlayingSound> Start(AssetRef<AudioClip> played, bool loops, float volumeScale);

    Ref<PlayingSound> current;
    std::vector<Voice> voices;  ///< `current` and the one-shots.
};
