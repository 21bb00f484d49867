#pragma once

#include "bake/frame/Yaml.h"
#include "bake/sound/speech/Utterance.h"

namespace Bake {

/// No baked sound peaks above this, which leaves room for the codec's overshoot.
inline constexpr float CeilingDecibels = -3;

struct Recording {
    Channels channels;
    std::vector<Phone> phones;  ///< Of what is said in it.
};

/// Mixes a recipe's layers, adds its room, closes its loop and levels it. `seed` decides all that is left to chance.
Recording RenderRecipe(const Yaml& sound, std::uint64_t seed = 0);

}  // namespace Bake
