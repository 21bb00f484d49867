#pragma once

#include "core/data/ContentRequirement.h"
#include "engine/scene/SceneComponent.h"

namespace Cindergrove::Audio {

/// A numbered list of sound groups, which clips play by calling "PlaySpecialSound0" and so on. A number that the list
/// lacks plays nothing.
class AnimationSounds : public SceneComponent {
public:
    static void Describe(TypeBuilder<AnimationSounds>& type);
    void OverrideSoundEffectNames(std::vector<std::string> names) { soundEffectNames = std::move(names); }

protected:
    /// Flat without a place.
    void Play(std::size_t index, Ref<Transform> place) const;

    std::vector<std::string> soundEffectNames;
};

class PlayAnimationSounds : public AnimationSounds {
public:
    static void Describe(TypeBuilder<PlayAnimationSounds>& type);

    void PlaySpecialSound0() const { PlayFirst(nullptr); }
    void PlaySpecialSound0At3D() const { PlayFirst(GetTransform()); }
    template <std::size_t Index>
    void PlaySpecialSound() const {
        Play(Index, nullptr);
    }

private:
    void PlayFirst(Ref<Transform> place) const;
};

class PlayAnimation3DSounds : public AnimationSounds {
public:
    static void Describe(TypeBuilder<PlayAnimation3DSounds>& type);

    template <std::size_t Index>
    void PlaySpecialSound() const {
        Play(Index, GetTransform());
    }
};

/// When all its requirements are met, replaces the list of the `PlayAnimationSounds` beside it.
class SeasonPlayAnimationSounds : public SceneComponent {
public:
    static void Describe(TypeBuilder<SeasonPlayAnimationSounds>& type);

private:
    void OnCreated() override;

    std::vector<AssetRef<ContentRequirement>> requirements;
    std::vector<std::string> soundEffectNames;
};

}  // namespace Cindergrove::Audio

using Cindergrove::Audio::AnimationSounds;
using Cindergrove::Audio::PlayAnimation3DSounds;
using Cindergrove::Audio::PlayAnimationSounds;
using Cindergrove::Audio::SeasonPlayAnimationSounds;
