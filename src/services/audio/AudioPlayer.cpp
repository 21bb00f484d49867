/*
 * Passes play, stop and query requests to the audio engine, either flat or at a transform. An
 * empty name or a missing target is filled in the same way for all three, so a stop or query with
 * the arguments of an earlier play refers to the same sound and place.
 */
#include "services/audio/AudioPlayer.h"

#include "engine/audio/Audio.h"

void AudioPlayer::Describe(TypeBuilder<AudioPlayer>& type) {
    type.Field("oneshotSFX", &AudioPlayer::oneshotSFX);
    // A member pointer does not carry default arguments, so these lambdas make the call with them.
    // Called by name, the operations therefore use `oneshotSFX` and the component's own transform.
    type.Operation("PlayAudio2D", +[](AudioPlayer& self) { self.PlayAudio2D(); });
    type.Operation("StopAudio2D", +[](AudioPlayer& self) { self.StopAudio2D(); });
    type.Operation("PlayAudio3D", +[](AudioPlayer& self) { self.PlayAudio3D(); });
    type.Operation("StopAudio3D", +[](AudioPlayer& self) { self.StopAudio3D(); });
}

void AudioPlayer::PlayAudio2D(const std::string& sound) const { ::Audio::Get().Play(GetSFXString(sound)); }

void AudioPlayer::StopAudio2D(const std::string& sound) const { ::Audio::Get().Stop(GetSFXString(sound)); }

bool AudioPlayer::IsPlaying2D(const std::string& sound) const { return ::Audio::Get().IsPlaying(GetSFXString(sound)); }

void AudioPlayer::PlayAudio3D(Ref<Transform> target, const std::string& sound) const {
    ::Audio::Get().PlayAt(GetSFXString(sound), Place(target));
}

void AudioPlayer::StopAudio3D(Ref<Transform> target, const std::string& sound) const {
    ::Audio::Get().StopAt(GetSFXString(sound), Place(target));
}

bool AudioPlayer::IsPlaying3D(Ref<Transform> target, const std::string& sound) const {
    return ::Audio::Get().IsPlayingAt(GetSFXString(sound), Place(target));
}
