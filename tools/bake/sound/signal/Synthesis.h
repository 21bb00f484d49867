#pragma once

#include <string>

#include "bake/sound/signal/Samples.h"
#include "engine/math/Random.h"

namespace Bake {

/// A slow regular change of pitch (depth in semitones) or loudness (depth 0 to 1).
struct Wobble {
    float hz = 0;
    float depth = 0;
};

/// How a synthesised sound changes over its length. Lists are points spread evenly from its start to its end.
struct Gesture {
    float seconds = 0.3f;
    std::vector<float> hz{440};
    std::vector<float> envelope{1};
    float decay = 0;  ///< Seconds in which it falls to about a third; 0 sustains.
    float attack = 0.003f;
    float release = 0.02f;
    Wobble vibrato;
    Wobble tremolo;
};

/// A pitched sound. `wave` names its overtones; an unknown name throws.
Samples Tone(const std::string& wave, const Gesture& gesture);

/// Hiss in a band round the gesture's frequency: sharpness 0.5 is a broad rush, 30 nearly a whistle.
Samples Noise(const Gesture& gesture, float sharpness, RandomSource& random);

/// Passes a buzz through a mouth that moves through `vowels` (letters of "aeioum"); `size` 2 is half as large a mouth.
void Vocalise(Samples& samples, const std::string& vowels, float size);

}  // namespace Bake
