#pragma once

#include "bake/sound/signal/Samples.h"

namespace Bake {

inline constexpr float Silence = -120;  ///< The loudness of no sound at all.

/// Gated loudness in LUFS, after ITU-R BS.1770. A sound shorter than the 0.4 s window counts as padded with silence.
float Loudness(const Channels& channels);

/// Holds back, smoothly over a few milliseconds, the peaks that stand more than `crestDecibels` over the sound's
/// loudness, so that a peaky sound can be brought as loud as another under the same ceiling.
void EvenPeaks(Samples& samples, float crestDecibels);

/// Brings a sound to `lufs`, or as near as leaves its peaks at or below `ceilingDecibels`.
void Level(Channels& channels, float lufs, float ceilingDecibels);

}  // namespace Bake
