#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"

/// A named sound: its variations, and how they are played. See docs/sound.md.
class SoundGroup final : public Asset, public Playback {
public:
    /// One way of playing it.
    struct Take {
        AssetRef<AudioClip> clip;
        Playback playback;
        float startSeconds = 0;
    };

    static void Describe(TypeBuilder<SoundGroup>& type);
    static AssetRef<SoundGroup> Load(const std::string& name);

    /// Never the same variation twice running.
    Take NextTake(RandomSource& random);
    int MaxVoices() const { return maxVoices; }

private:
    std::vector<AssetRef<AudioClip>> clips;
    Vec2 pitchRange{1, 1};
    int maxVoices = 4;         ///< One more takes the oldest one's place.
    bool randomStart = false;  ///< So that two playings of a loop do not sound as one.
    std::size_t lastClip = 0;
};
