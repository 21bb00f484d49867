/*
 * Plays a list of sound groups one at a time, starting the next when the current sound raises
 * `finished`, and carries volume fades on frame by frame. StartTrack subscribes to the sound it
 * starts, and Stop unsubscribes before fading it out, so only the sound in `current` can move the
 * list on. PlayTrack is given only the group, so ApplyVolume has to bring in the playlist's own
 * volume after each start.
 */
#include "engine/audio/PlaylistController.h"

#include "engine/audio/Audio.h"

namespace {

constexpr float ClosingFadeSeconds = 0.3f;

}  // namespace

void PlaylistController::Describe(TypeBuilder<PlaylistController>& type) {
    type.Field("tracks", &PlaylistController::tracks);
    type.Field("playOnStart", &PlaylistController::playOnStart);
    type.Property("volume", &PlaylistController::Volume, &PlaylistController::SetVolume);
    type.Property("currentTrack", &PlaylistController::CurrentTrack);
    type.Property("seconds", &PlaylistController::Seconds);
    type.Operation("Play", &PlaylistController::Play);
    type.Operation("Stop", &PlaylistController::Stop);
    type.Operation("FadeToVolume", &PlaylistController::FadeToVolume);
}

void PlaylistController::Play() {
    Stop(0);
    StartTrack(0);
}

void PlaylistController::ChangeTo(const std::string& track, float fadeSeconds) {
    if (track == CurrentTrack()) return;
    // Loaded before anything stops, so that a null group leaves the old music playing.
    const AssetRef<SoundGroup> group = LoadAsset<SoundGroup>(track);
    if (!group) return;
    const bool wasPlaying = IsPlaying();
    Stop(fadeSeconds);
    tracks = {group};
    StartTrack(0);
    // Only a change from a playing track fades in; out of silence the new one begins without a
    // fade.
    if (current && wasPlaying) current->FadeIn(fadeSeconds);
}

void PlaylistController::Stop(float fadeSeconds) {
    if (!current) return;
    // Otherwise the end of the fade-out would start another track over whatever plays by then.
    current->finished.RemoveAllListeners();
    std::exchange(current, nullptr)->FadeOut(fadeSeconds);
}

void PlaylistController::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    fadeRate = 0;
    ApplyVolume();
}

void PlaylistController::FadeToVolume(float target, float seconds) {
    if (seconds <= 0) return SetVolume(target);
    targetVolume = Clamp01(target);
    // From 1 to 0.25 in 3 seconds is 0.25 per second.
    fadeRate = std::abs(targetVolume - volume) / seconds;
}

std::string PlaylistController::CurrentTrack() const {
    return IsPlaying() && trackIndex < tracks.size() ? tracks[trackIndex]->AssetName() : "";
}

void PlaylistController::OnStarted() {
    // ChangeTo may have begun a track already.
    if (playOnStart && !IsPlaying()) Play();
}

void PlaylistController::OnLateFrame() {
    volume = MoveTowards(volume, targetVolume, fadeRate * Time::RealDeltaTime());
    ApplyVolume();
}

void PlaylistController::OnDeactivated() { Stop(ClosingFadeSeconds); }

void PlaylistController::StartTrack(std::size_t index) {
    if (tracks.empty() || !IsActiveAndEnabled()) return;
    // Wraps round: after index 2 of three tracks, 3 % 3 is 0. A list of one repeats it.
    trackIndex = index % tracks.size();
    current = Audio::Get().PlayTrack(*tracks[trackIndex]);
    if (current) current->finished.AddListener({this, &PlaylistController::HandleTrackFinished});
    ApplyVolume();
}

void PlaylistController::HandleTrackFinished() { StartTrack(trackIndex + 1); }

void PlaylistController::ApplyVolume() {
    // A group at 0.5 in a playlist at 0.4 gives 0.2.
    if (current && trackIndex < tracks.size()) current->SetVolume(tracks[trackIndex]->volume * volume);
}
