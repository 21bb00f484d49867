#pragma once

#include <string_view>

#include "engine/audio/PlayingSound.h"
#include "engine/audio/output/SoundOutput.h"
#include "engine/base/Global.h"
#include "engine/math/Random.h"

class AudioDevice;
class AudioMixer;
class SoundGroup;

/// Plays sound groups by name, flat or at a transform, as heard from the main camera.
/// An empty name plays nothing; an unknown one is a logged error. Either gives a null sound.
class Audio : public Global<Audio>, public Object {
public:
    /// The data asset that every sound plays through.
    static constexpr const char* MixerName = "audio/MasterMixer";

    explicit Audio(SoundOutput output);
    ~Audio() override;

    Ref<PlayingSound> Play(std::string_view group, float volume = 1) { return PlayAt(group, nullptr, volume); }
    /// The sound follows `place`. A loop that is playing there already plays on, and is what this returns. Loops end
    /// with their place and with the scene; other sounds ring out.
    Ref<PlayingSound> PlayAt(std::string_view group, Ref<Transform> place, float volume = 1);

    bool IsPlaying(std::string_view group) const;
    bool IsPlayingAt(std::string_view group, Ref<Transform> place) const;

    /// Every playing of the group, wherever it is.
    void Stop(std::string_view group) { FadeOut(group, 0); }
    void FadeOut(std::string_view group, float seconds);
    void StopAt(std::string_view group, Ref<Transform> place);
    /// Every group that plays at `place`.
    void StopAllAt(Ref<Transform> place) { FadeOutAllAt(place, 0); }
    void FadeOutAllAt(Ref<Transform> place, float seconds);

    void FireEvent(std::string_view name, Ref<Transform> origin = nullptr);

    // For sources, playlists and videos, which stop what they start. The calls above leave these sounds alone.
    Ref<PlayingSound> PlayClip(AssetRef<AudioClip> clip, const Playback& playback, Ref<Transform> place = nullptr,
                               double startSeconds = 0);
    Ref<PlayingSound> PlayTrack(SoundGroup& group);

    AudioMixer& Mixer();
    /// Holds the speakers while the app is in the background.
    void SetSuspended(bool isSuspended);
    /// With `SoundOutput::Recording`, all that has been heard, as the bytes of a WAV file; otherwise empty.
    std::string RecordedWave() const;

    /// A step of the frame, once everything has moved.
    void Update();

private:
    /// A stream whose sound has ended, left to fall silent.
    struct Echo {
        std::unique_ptr<AudioStream> stream;
        float secondsLeft;
    };

    std::vector<PlayingSound*> Playing(std::string_view group) const;
    Ref<PlayingSound> Start(SoundGroup& group, Ref<Transform> place);
    void RemoveEnded();
    void Retire(PlayingSound& sound);
    void Duck(float seconds);
    void FeedDevice(float seconds);
    const Transform* Listener();
    void HandleSceneUnloaded(const std::string& scene);

    std::unique_ptr<AudioDevice> device;                ///< Null when nothing is heard. It outlives the streams below.
    std::vector<std::unique_ptr<PlayingSound>> sounds;  ///< Oldest first.
    std::vector<Echo> echoes;
    AssetRef<AudioMixer> mixer;
    Ref<Transform> listener;
    RandomSource random;  ///< Its own, so that a new variation of a sound does not change how a run goes.
};
