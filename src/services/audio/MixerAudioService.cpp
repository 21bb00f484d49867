/*
 * Decides what is heard by setting mixer parameters to full volume or to mute. The choice of music
 * lives in the preferences, and `Setup` applies it once the mixer has been loaded. Changes go
 * through `SetValue`, which does nothing while there is no mixer.
 */
#include "services/audio/MixerAudioService.h"

#include "engine/platform/Preferences.h"
#include "services/content/ContentAssetLoader.h"

void MixerAudioService::Setup(AssetRef<AudioMixer> mixer) {
    masterMixer = std::move(mixer);
    SetAudible({SfxParameter, VoParameter, TrainSfxParameter, ActivitySfxParameter}, true);
    // Brings both music parameters in line with the stored choice. If nothing is stored,
    // `IsMusicOn` falls back to 1, so music starts on and that is saved.
    SetMusic(IsMusicOn());
}

void MixerAudioService::TransitionEnvironmentTo(Environment environment) {
    switch (environment) {
        case Environment::Journey:
            // Music that the player has switched off must stay muted on the way back to the
            // journey.
            if (IsMusicOn()) SetAudible({MusicParameter}, true);
            return SetAudible({SfxParameter, TrainSfxParameter}, true);
        // Voices and the two activity parameters are left as they are.
        case Environment::Activity: return SetAudible({MusicParameter, SfxParameter, TrainSfxParameter}, false);
    }
    // Reached only by a value outside the enum, as both cases return.
    throw std::out_of_range("environment");
}

void MixerAudioService::SetMusic(bool isOn) {
    Preferences::SetInt(MusicVolumeKey, isOn ? 1 : 0);
    SetAudible({MusicParameter, ActivityMusicParameter}, isOn);
}

bool MixerAudioService::IsMusicOn() const { return Preferences::GetInt(MusicVolumeKey, 1) == 1; }

void MixerAudioService::SetAudible(std::initializer_list<const char*> parameters, bool isAudible) {
    for (const char* parameter : parameters) SetValue(parameter, isAudible ? defaultVolumeValue : muteVolumeValue);
}

void MixerAudioService::SetValue(std::string_view parameter, float decibels) {
    if (masterMixer) masterMixer->SetParameter(parameter, decibels);
}

std::optional<float> MixerAudioService::TryGetValue(std::string_view parameter) const {
    return masterMixer ? masterMixer->GetParameter(parameter) : std::nullopt;
}

void AudioServiceInstaller::Describe(TypeBuilder<AudioServiceInstaller>& type) {
    type.Field("masterMixerReference", &AudioServiceInstaller::masterMixerReference);
}

void AudioServiceInstaller::InstallBindings(Container& container) {
    // Bound before the mixer is requested, so the service can be used while the load is under way.
    // `Setup` is handed over to receive the mixer.
    MixerAudioService& service = *container.Bind<IAudioService>(std::make_unique<MixerAudioService>());
    ContentAssetLoader::LoadAsset<AudioMixer>(masterMixerReference, {&service, &MixerAudioService::Setup});
}
