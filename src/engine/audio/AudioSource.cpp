/*
 * Plays clips through Audio and keeps a voice for each sound it starts, so that it can stop them
 * and pass on changes of volume and pitch. Play and PlayOneShot share Start, but only Play
 * remembers its sound as the current one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    DescribePlayback(type);
    type.Field("clip", &AudioSource::clip);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("playOnStart", &AudioSource::playOnStart);
    type.Field("positional", &AudioSource::positional);
    type.Property("isPlaying", &AudioSource::IsPlaying);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Only the sound of the last Play gives way here; one-shots ring on.
    if (current) current->Stop();
    current = Start(clip, loop, 1);
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> oneShot, float volumeScale) {
    Start(std::move(oneShot), false, volumeScale);
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(voices, {})) {
        if (voice.sound) voice.sound->Stop();
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [](const Voice& voice) { return voice.sound && voice.sound->IsPlaying(); });
}

void AudioSource::OnActivated() {
    if (playOnStart) Play();
}

void AudioSource::OnLateFrame() {
    // Audio deletes a sound after it ends, which empties the reference held here. Such voices must
    // go before the loop below uses them.
    std::erase_if(voices, [](const Voice& voice) { return !voice.sound; });
    for (const Voice& voice : voices) {
        // Each voice keeps its own scale, so a one-shot at 0.5 under a volume of 0.8 stays at 0.4.
        voice.sound->SetVolume(Clamp01(volume) * voice.volumeScale);
        voice.sound->SetPitch(pitch);
    }
}

Ref<PlayingSound> AudioSource::Start(AssetRef<AudioClip> played, bool loops, float volumeScale) {
    if (!IsActiveAndEnabled()) return nullptr;
    // Copies just the Playback part of this component, so the loop and volume set next leave its
    // own fields alone.
    Playback playback = *this;
    playback.loop = loops;
    playback.volume = Clamp01(volume) * volumeScale;
    const auto sound = Audio::Get().PlayClip(std::move(played), playback, positional ? &GetTransform() : nullptr);
    if (sound) voices.push_back({sound, volumeScale});
    return sound;
}
