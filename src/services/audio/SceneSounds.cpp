/*
 * Plays sound groups, fires lists of sound events at an object's transform, swaps those lists in
 * season and mutes a video. The components hold settings and pass the work to the `Audio` engine
 * or to a component on the same object. The seasonal swap must come before the start events fire.
 */
#include "services/audio/SceneSounds.h"

#include "engine/audio/Audio.h"
#include "engine/video/VideoPlayer.h"

void PlaySound::Describe(TypeBuilder<PlaySound>& type) {
    type.Field("audioObjectReference", &PlaySound::audioObjectReference);
    type.Field("audioGroupName", &PlaySound::audioGroupName);
    type.Field("volume", &PlaySound::volume);
    type.Field("playOnStart", &PlaySound::playOnStart);
    type.Operation("Play", &PlaySound::Play);
}

void PlaySound::OnStarted() {
    if (playOnStart) Play();
}

// A referenced object wins: with both set, its name is played and `audioGroupName` is ignored.
void PlaySound::Play() const {
    ::Audio::Get().Play(audioObjectReference ? audioObjectReference->Name() : audioGroupName, volume);
}

void MusicAmbienceComponent::Describe(TypeBuilder<MusicAmbienceComponent>& type) {
    type.Field("startEventNamesList", &MusicAmbienceComponent::startEventNamesList);
    type.Field("endEventNamesList", &MusicAmbienceComponent::endEventNamesList);
}

void MusicAmbienceComponent::Fire(const std::vector<std::string>& names) const {
    for (const std::string& name : names) ::Audio::Get().FireEvent(name, GetTransform());
}

void SeasonMusicAmbienceController::Describe(TypeBuilder<SeasonMusicAmbienceController>& type) {
    type.Field("requiredSeason", &SeasonMusicAmbienceController::requiredSeason);
    type.Field("startEventNamesList", &SeasonMusicAmbienceController::startEventNamesList);
    type.Field("endEventNamesList", &SeasonMusicAmbienceController::endEventNamesList);
}

// Done at creation because `MusicAmbienceComponent` fires its start list in `OnStarted`; a later
// swap would leave the ordinary events playing. Both lists are replaced whole, so an empty one
// here means no events at that end.
void SeasonMusicAmbienceController::OnCreated() {
    const auto music = GetObject().GetComponent<MusicAmbienceComponent>();
    if (!music || !requiredSeason->RequirementsMet()) return;
    music->OverrideStartEvents(startEventNamesList);
    music->OverrideEndEvents(endEventNamesList);
}

void VideoPlayerAudioController::Describe(TypeBuilder<VideoPlayerAudioController>& type) {
    type.Inject(&VideoPlayerAudioController::audioService);
}

// The music setting is read once, at the start.
void VideoPlayerAudioController::OnStarted() {
    GetObject().GetComponent<VideoPlayer>()->SetMuted(!audioService->IsMusicOn());
}
