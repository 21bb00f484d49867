/*
 * Plays sounds from a list of names when a clip calls an operation by name. `Describe` ties each
 * operation to an index fixed at compile time, and the calls end in `AnimationSounds::Play`, which
 * checks the index and passes the name to the audio engine. The seasonal component plays nothing:
 * when created, it may swap the list of its neighbour, whose operations then play the new names.
 */
#include "services/audio/AnimationSounds.h"

#include <algorithm>

#include "engine/audio/Audio.h"

void AnimationSounds::Describe(TypeBuilder<AnimationSounds>& type) {
    type.Field("soundEffectNames", &AnimationSounds::soundEffectNames);
}

void AnimationSounds::Play(std::size_t index, Ref<Transform> place) const {
    // A list may be shorter than the set of operations: with three names, "PlaySpecialSound3" asks
    // for index 3, and 3 < 3 fails.
    if (index < soundEffectNames.size()) ::Audio::Get().PlayAt(soundEffectNames[index], place);
}

void PlayAnimationSounds::Describe(TypeBuilder<PlayAnimationSounds>& type) {
    type.Base<AnimationSounds>();
    // Clips refer to these strings, so renaming one breaks the clips that call it. Only index 0
    // comes both flat and placed.
    type.Operation("PlaySpecialSound0", &PlayAnimationSounds::PlaySpecialSound0);
    type.Operation("PlaySpecialSound0At3D", &PlayAnimationSounds::PlaySpecialSound0At3D);
    type.Operation("PlaySpecialSound1", &PlayAnimationSounds::PlaySpecialSound<1>);
    type.Operation("PlaySpecialSound2", &PlayAnimationSounds::PlaySpecialSound<2>);
    type.Operation("PlaySpecialSound3", &PlayAnimationSounds::PlaySpecialSound<3>);
    type.Operation("PlaySpecialSound4", &PlayAnimationSounds::PlaySpecialSound<4>);
    type.Operation("PlaySpecialSound5", &PlayAnimationSounds::PlaySpecialSound<5>);
    type.Operation("PlaySpecialSound6", &PlayAnimationSounds::PlaySpecialSound<6>);
    type.Operation("PlaySpecialSound7", &PlayAnimationSounds::PlaySpecialSound<7>);
    type.Operation("PlaySpecialSound8", &PlayAnimationSounds::PlaySpecialSound<8>);
    type.Operation("PlaySpecialSound9", &PlayAnimationSounds::PlaySpecialSound<9>);
    type.Operation("PlaySpecialSound10", &PlayAnimationSounds::PlaySpecialSound<10>);
}

void PlayAnimationSounds::PlayFirst(Ref<Transform> place) const {
    Log::Info("PLAY SPECIAL SOUND");
    // `front` on an empty vector is undefined, so the log needs its own check besides the one in
    // `Play`.
    if (!soundEffectNames.empty()) Log::Info("{}", soundEffectNames.front());
    Play(0, place);
}

void PlayAnimation3DSounds::Describe(TypeBuilder<PlayAnimation3DSounds>& type) {
    type.Base<AnimationSounds>();
    // The names match those of `PlayAnimationSounds`, but here each of them plays at the
    // component's own transform.
    type.Operation("PlaySpecialSound0", &PlayAnimation3DSounds::PlaySpecialSound<0>);
    type.Operation("PlaySpecialSound1", &PlayAnimation3DSounds::PlaySpecialSound<1>);
    type.Operation("PlaySpecialSound2", &PlayAnimation3DSounds::PlaySpecialSound<2>);
    type.Operation("PlaySpecialSound3", &PlayAnimation3DSounds::PlaySpecialSound<3>);
}

void SeasonPlayAnimationSounds::Describe(TypeBuilder<SeasonPlayAnimationSounds>& type) {
    type.Field("requirements", &SeasonPlayAnimationSounds::requirements);
    type.Field("soundEffectNames", &SeasonPlayAnimationSounds::soundEffectNames);
}

void SeasonPlayAnimationSounds::OnCreated() {
    const auto sounds = GetObject().GetComponent<PlayAnimationSounds>();
    const auto isMet = [](const AssetRef<ContentRequirement>& requirement) { return requirement->RequirementsMet(); };
    // With no requirements `all_of` is true and the list is replaced. It is replaced whole, not
    // merged: two seasonal names over four original ones leave indices 2 and 3 silent.
    if (sounds && std::ranges::all_of(requirements, isMet)) sounds->OverrideSoundEffectNames(soundEffectNames);
}
