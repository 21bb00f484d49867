/*
 * Loads a sound's variations from JSON and picks one, with its pitch and starting point, for each
 * playing.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/assets/ContentFiles.h"

void SoundGroup::Describe(TypeBuilder<SoundGroup>& type) {
    DescribePlayback(type);
    type.Field("clips", &SoundGroup::clips);
    type.Field("pitch", &SoundGroup::pitchRange);
    type.Field("maxVoices", &SoundGroup::maxVoices);
    type.Field("randomStart", &SoundGroup::randomStart);
}

AssetRef<SoundGroup> SoundGroup::Load(const std::string& name) {
    const auto group = MakeAsset<SoundGroup>();
    TypeOf<SoundGroup>().ReadFields(*group, ContentFiles::Get().ReadJson("sound/groups/" + name + ".json"));
    // NextTake divides by the number of clips.
    if (group->clips.empty()) throw DataError("it has no clips");
    return group;
}

SoundGroup::Take SoundGroup::NextTake(RandomSource& random) {
    // Steps on by at least one and less than a full round: after clip 2 of four come 3, 0 or 1.
    lastClip = (lastClip + 1 + random.Index(clips.size() - 1)) % clips.size();
    Take take{clips[lastClip], *this};
    // Set on the take's copy, so the group's own settings stay as loaded.
    take.playback.pitch = random.Range(pitchRange.x, pitchRange.y);
    if (randomStart) take.startSeconds = Repeat(random.Value(), 1) * take.clip->Length();
    return take;
}
