#pragma once

#include "core/data/ContentRequirement.h"
#include "engine/scene/SceneComponent.h"
#include "services/audio/IAudioService.h"

namespace Cindergrove::Audio {

class PlaySound : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlaySound>& type);
    void Play() const;

private:
    void OnStarted() override;

    Ref<SceneObject> audioObjectReference;  ///< If set, its name is the group's.
    std::string audioGroupName;
    float volume = 1;
    bool playOnStart = false;
};

/// Fires sound events when it starts, and others when it goes.
class MusicAmbienceComponent : public SceneComponent {
public:
    static void Describe(TypeBuilder<MusicAmbienceComponent>& type);

    void OverrideStartEvents(std::vector<std::string> names) { startEventNamesList = std::move(names); }
    void OverrideEndEvents(std::vector<std::string> names) { endEventNamesList = std::move(names); }

private:
    void OnStarted() override { Fire(startEventNamesList); }
    void OnDestroyed() override { Fire(endEventNamesList); }
    void Fire(const std::vector<std::string>& names) const;

    std::vector<std::string> startEventNamesList;
    std::vector<std::string> endEventNamesList;
};

/// In its season, replaces the events of the `MusicAmbienceComponent` beside it.
class SeasonMusicAmbienceController : public SceneComponent {
public:
    static void Describe(TypeBuilder<SeasonMusicAmbienceController>& type);

private:
    void OnCreated() override;

    AssetRef<ContentRequirement> requiredSeason;
    std::vector<std::string> startEventNamesList;
    std::vector<std::string> endEventNamesList;
};

/// Mutes the video beside it while the music is off.
class VideoPlayerAudioController : public SceneComponent {
public:
    static void Describe(TypeBuilder<VideoPlayerAudioController>& type);

private:
    void OnStarted() override;

    Ref<IAudioService> audioService;
};

}  // namespace Cindergrove::Audio

using Cindergrove::Audio::MusicAmbienceComponent;
using Cindergrove::Audio::PlaySound;
using Cindergrove::Audio::SeasonMusicAmbienceController;
using Cindergrove::Audio::VideoPlayerAudioController;
