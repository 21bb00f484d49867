/*
 * Finds the set of number recordings for the current language when the component starts, loads its
 * clips and files each one under its number, so that speaking a number is a plain index. The load
 * ends in a callback, which fills the table. A language without a set, or with a clip missing from
 * it, leads to the English set, and a flag keeps that second load from starting another.
 */
#include "world/voices/LocalizedNumberAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/content/TermTable.h"
#include "services/content/ContentAssetLoader.h"

namespace {

// The index is the number: the entry at 0 only holds a place, so "three" stands at 3. The eleven
// entries match the eleven slots of numberVOs.
constexpr std::array numberVOStrings{"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

}  // namespace

void LocalizedNumbers::Describe(TypeBuilder<LocalizedNumbers>& type) {
    type.Field("audios", &LocalizedNumbers::audios);
}

void LocalizedNumberAudio::Describe(TypeBuilder<LocalizedNumberAudio>& type) {
    type.Field("aSource", &LocalizedNumberAudio::aSource);
    type.Field("numbersScriptedObjs", &LocalizedNumberAudio::numbersScriptedObjs);
    type.Operation("PlayNumberLocalizedSound", &LocalizedNumberAudio::PlayNumberLocalizedSound);
}

AssetRef<AudioClip> LocalizedNumberAudio::GetAudioClipContainingString(std::string_view text, const Clips& clips) {
    for (const AssetRef<AudioClip>& clip : clips) {
        // Empty entries are skipped, and both sides are lowered, so "three" finds a clip named
        // "VO_Three". The first match wins.
        if (clip && Strings::ToLower(clip->Name()).find(Strings::ToLower(text)) != std::string::npos) return clip;
    }
    return nullptr;
}

void LocalizedNumberAudio::PlayNumberLocalizedSound(int number) {
    if (number >= 1 && number < std::ssize(numberVOs)) aSource->PlayOneShot(numberVOs[number]);
}

void LocalizedNumberAudio::OnStarted() {
    const AssetRef<LocalizedNumbers> numbers = NumbersNamed(TermTable::CurrentLanguage().code);
    numbers ? Load(*numbers) : FallBackToEnglish();
}

AssetRef<LocalizedNumbers> LocalizedNumberAudio::NumbersNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(numbersScriptedObjs, [&](auto& each) { return each->Name() == name; });
    return found == numbersScriptedObjs.end() ? nullptr : *found;
}

void LocalizedNumberAudio::Load(const LocalizedNumbers& numbers) {
    ContentAssetLoader::LoadAssets<AudioClip>(numbers.audios, {this, &LocalizedNumberAudio::OnLoadedAudios});
}

void LocalizedNumberAudio::OnLoadedAudios(const Clips& clips) {
    for (std::size_t number = 1; number < numberVOs.size(); ++number) {
        numberVOs[number] = GetAudioClipContainingString(numberVOStrings[number], clips);
    }
    // Counting starts at slot 1, because slot 0 is never filled and would always count as missing.
    // One gap among the ten is enough to load the whole English set.
    if (std::count(numberVOs.begin() + 1, numberVOs.end(), nullptr) > 0 && !hasFallenBack) OnMainLanguageError();
}

void LocalizedNumberAudio::OnMainLanguageError() {
    Log::Error("No local VO for ({{LocalizationManager.CurrentLanguage}}), falling back to English");
    FallBackToEnglish();
}

void LocalizedNumberAudio::FallBackToEnglish() {
    // Set before the load, so that the callback already sees it and does not fall back again.
    hasFallenBack = true;
    if (const AssetRef<LocalizedNumbers> english = NumbersNamed("English")) Load(*english);
}
