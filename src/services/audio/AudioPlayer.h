#pragma once

#include "engine/scene/SceneComponent.h"

namespace Cindergrove::Scripts::Audio {

/// Plays sound groups for scenes and clips. An empty name stands for its own group, and no target for its own place.
class AudioPlayer : public SceneComponent {
public:
    static void Describe(TypeBuilder<AudioPlayer>& type);

    void PlayAudio2D(const std::string& sound = "") const;
    void StopAudio2D(const std::string& sound = "") const;
    bool IsPlaying2D(const std::string& sound = "") const;

    void PlayAudio3D(Ref<Transform> target = nullptr, const std::string& sound = "") const;
    void StopAudio3D(Ref<Transform> target = nullptr, const std::string& sound = "") const;
    bool IsPlaying3D(Ref<Transform> target = nullptr, const std::string& sound = "") const;

    std::string GetSFXString(const std::string& sound) const { return sound.empty() ? oneshotSFX : sound; }

private:
    Ref<Transform> Place(Ref<Transform> target) const { return target ? target : Ref(&GetTransform()); }

    std::string oneshotSFX;
};

}  // namespace Cindergrove::Scripts::Audio

using Cindergrove::Scripts::Audio::AudioPlayer;
