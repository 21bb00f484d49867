#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentReference.h"

/// One to ten in one language. It is named after the language's code, or "English" for the one to fall back on.
class LocalizedNumbers : public DataAsset {
public:
    static void Describe(TypeBuilder<LocalizedNumbers>& type);

    /// In any order: each has its number's English word in its name.
    std::vector<ContentReference> audios;
};

/// Says numbers in the player's language.
class LocalizedNumberAudio : public SceneComponent {
public:
    using Clips = std::vector<AssetRef<AudioClip>>;

    static void Describe(TypeBuilder<LocalizedNumberAudio>& type);
    /// Whatever their case.
    static AssetRef<AudioClip> GetAudioClipContainingString(std::string_view text, const Clips& clips);

    /// Silent until the clips have loaded, and for a number that has none.
    void PlayNumberLocalizedSound(int number);

private:
    void OnStarted() override;
    AssetRef<LocalizedNumbers> NumbersNamed(std::string_view name) const;
    void Load(const LocalizedNumbers& numbers);
    void OnLoadedAudios(const Clips& clips);
    void OnMainLanguageError();
    void FallBackToEnglish();

    Ref<AudioSource> aSource;
    std::vector<AssetRef<LocalizedNumbers>> numbersScriptedObjs;
    std::array<AssetRef<AudioClip>, 11> numberVOs;  ///< By number.
    bool hasFallenBack = false;
};
