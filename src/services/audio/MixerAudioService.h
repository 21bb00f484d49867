/*
 * Declares an audio service that works through named mixer parameters, and the installer that
 * binds it as `IAudioService` and requests its mixer. The journey and activities have separate
 * music and effects parameters, so a transition can mute the one set without touching the other.
 */
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentReference.h"
#include "engine/scene/Installer.h"
#include "services/audio/IAudioService.h"

namespace Cindergrove::AudioService {

/// Until it has its mixer it only remembers the choice of music.
class MixerAudioService : public Object, public IAudioService {
public:
    // A preferences key, not a mixer parameter. It holds 1 or 0 and no volume, and renaming it
    // would lose the saved choice.
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    // This and the names below have to match the parameters of the mixer asset.
    static constexpr const char* MusicParameter = "Music";
    static constexpr const char* SfxParameter = "SFX";
    static constexpr const char* VoParameter = "VO";
    static constexpr const char* TrainSfxParameter = "TrainSFX";
    static constexpr const char* ActivityMusicParameter = "ActivityMusic";
    static constexpr const char* ActivitySfxParameter = "ActivitySFX";
    // Decibels.
    static constexpr float defaultVolumeValue = 0;
    // At 20 decibels for each factor of ten in amplitude, this is a little over nine powers of ten
    // below full volume.
    static constexpr float muteVolumeValue = -184.20682f;

    void Setup(AssetRef<AudioMixer> mixer);

    void TransitionEnvironmentTo(Environment environment) override;
    void SetMusic(bool isOn) override;
    bool IsMusicOn() const override;

    void SetValue(std::string_view parameter, float decibels);
    std::optional<float> TryGetValue(std::string_view parameter) const;

private:
    void SetAudible(std::initializer_list<const char*> parameters, bool isAudible);

    // Null until `Setup`, which is why `SetValue` and `TryGetValue` test it.
    AssetRef<AudioMixer> masterMixer;
};

}  // namespace Cindergrove::AudioService

using Cindergrove::AudioService::MixerAudioService;

class AudioServiceInstaller : public AssetInstaller {
public:
    static void Describe(TypeBuilder<AudioServiceInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    AssetReference<AudioMixer> masterMixerReference;
};
