/*
 * Keeps one sound's time, fade and position, and turns them into gain, pitch and pan for its
 * stream. Audio calls Advance, Follow and Sound in that order each frame. Time is counted here and
 * not taken from the stream, so a sound also ends when there is no device.
 */
#include "engine/audio/PlayingSound.h"

#include "engine/audio/output/AudioStream.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float OrphanFadeSeconds = 0.3f;
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 3;

}  // namespace

PlayingSound::PlayingSound(AssetRef<AudioClip> clip, Playback playback, Ref<Transform> place, double startSeconds)
    : clip(std::move(clip)), playback(std::move(playback)), place(place), seconds(startSeconds) {
    // Sets the position at once, so that Audio can tell the sound from a flat one before its first
    // update.
    Follow();
}

PlayingSound::~PlayingSound() = default;

void PlayingSound::FadeIn(float overSeconds) {
    if (overSeconds <= 0) return;
    fade = 0;
    fadeRate = 1 / overSeconds;
}

void PlayingSound::FadeOut(float overSeconds) {
    if (overSeconds <= 0 || fade <= 0) return Stop();
    // The rate starts from the present level: from 0.5 over 0.25 seconds it is -2 a second. The
    // minimum keeps the quicker of two fades, so a later, slower call cannot prolong one.
    fadeRate = std::min(fadeRate, -fade / overSeconds);
}

void PlayingSound::Stop() {
    if (IsPlaying()) state = State::Stopped;
}

void PlayingSound::Advance(float frameSeconds) {
    if (!hasBegun || !IsPlaying()) return;
    fade = Clamp01(fade + fadeRate * frameSeconds);
    if (IsFadingOut() && fade == 0) return Stop();

    const double length = static_cast<double>(clip->FrameCount()) / clip->SampleRate();
    seconds += frameSeconds * Pitch();
    // In a clip of 2 seconds, 2.1 wraps to 0.1, so a loop never runs out and has to be stopped.
    if (playback.loop) seconds = std::fmod(seconds, length);
    if (seconds >= length) state = State::RanOut;
}

void PlayingSound::Follow() {
    if (place) {
        position = place->Position();
    } else if (position && playback.loop && !IsFadingOut()) {
        // The loop fades at its last known position. Other sounds play to their end there.
        FadeOut(OrphanFadeSeconds);
    }
}

float PlayingSound::Pitch() const { return playback.pitch > 0 ? std::min(playback.pitch, HighestPitch) : 0; }

void PlayingSound::Sound(float busGain, const Transform* listener) {
    if (!stream && !isUndecodable) {
        // A failure is remembered, so it is not tried again every frame.
        isUndecodable = !Guarded(nullptr, [this] { stream = std::make_unique<AudioStream>(clip, seconds); });
    }
    if (!stream) return;

    // A pitch under 0.01 is muted, since the stream is never steered slower than that.
    float gain = Pitch() < LowestPitch ? 0 : Clamp01(playback.volume) * fade * busGain;
    float pan = 0;
    if (position && listener) {
        const Vec3 offset = *position - listener->Position();
        // Between distances of 30 and 70, a sound 40 away keeps 0.75 of its gain.
        gain *= 1 - InverseLerp(playback.minDistance, playback.maxDistance, Length(offset));
        // Runs from -1 at the listener's left to 1 at the right, with 0 straight ahead.
        pan = Dot(Normalized(offset), listener->Right());
    }
    stream->Steer(gain, std::max(Pitch(), LowestPitch), pan);
    stream->Feed(playback.loop);
}
