#pragma once

#include <string>

#include "bake/sound/music/Score.h"
#include "bake/sound/signal/Samples.h"

namespace Bake {

/// Plays a phrase on one of the sound font's instruments, dry and in mono. Throws for an unknown instrument.
Samples PlayInstrument(const std::string& instrument, const Phrase& phrase, double secondsPerBar);

}  // namespace Bake
