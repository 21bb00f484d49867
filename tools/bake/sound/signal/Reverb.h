#pragma once

#include "bake/sound/signal/Samples.h"

namespace Bake {

/// Adds the echoes of a room in which sound takes `seconds` to die away; `amount` 1 is as loud as the sound itself.
void AddReverb(Channels& channels, float amount, float seconds);

}  // namespace Bake
