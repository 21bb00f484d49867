#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"

class AudioStream;
class Transform;

/// One playing of a clip. `Audio` owns it; a `Ref` to it reads as null from the end of the frame in which it ends.
/// Its progress follows the frame clock, unscaled, whether or not anything is heard.
class PlayingSound final : public Object {
public:
    PlayingSound(AssetRef<AudioClip> clip, Playback playback, Ref<Transform> place, double startSeconds);
    ~PlayingSound() override;

    bool IsPlaying() const { return state == State::Playing; }
    /// How far into the clip it is.
    float Seconds() const { return static_cast<float>(seconds); }
    const AssetRef<AudioClip>& Clip() const { return clip; }
    const Playback& GetPlayback() const { return playback; }

    void SetVolume(float volume) { playback.volume = volume; }
    void SetPitch(float pitch) { playback.pitch = pitch; }
    void FadeIn(float overSeconds);
    /// Stops once it is silent.
    void FadeOut(float overSeconds);
    bool IsFadingOut() const { return fadeRate < 0; }
    void Stop();

    /// Raised once, at the end of the frame, whether it ran out or was stopped.
    Event<> finished;

private:
    friend class Audio;

    enum class State { Playing, RanOut, Stopped };

    void Advance(float frameSeconds);
    void Follow();
    float Pitch() const;
    /// Opens its stream if need be, and keeps it fed. `listener` may be null.
    void Sound(float busGain, const Transform* listener);

    AssetRef<AudioClip> clip;
    Playback playback;
    std::string group;  ///< Empty when a source, playlist or video plays it, and sees to its end.
    Ref<Transform> place;
    std::optional<Vec3> position;  ///< Of a positioned sound; it outlasts `place`.
    double seconds;
    float fade = 1;
    float fadeRate = 0;  ///< Per second.
    State state = State::Playing;
    bool hasBegun = false;  ///< Time counts from the end of the frame that asked for it.
    std::unique_ptr<AudioStream> stream;
    bool isUndecodable = false;
};
