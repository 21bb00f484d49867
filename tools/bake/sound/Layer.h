#pragma once

#include "bake/frame/Yaml.h"
#include "bake/sound/speech/Utterance.h"

namespace Bake {

/// One line of a recipe's `layers`, in mono, at its gain and in its place in time.
struct Layer {
    Samples samples;
    float pan = 0;              ///< -1 is left, 1 is right.
    double scoreSeconds = 0;    ///< The length of its bars, without their ringing on; 0 if it has none.
    std::vector<Phone> phones;  ///< Of speech.
};

/// `sound` is the recipe that the layer belongs to, which may give its tempo, chords, voice and transposition.
Layer RenderLayer(const Yaml& layer, const Yaml& sound, std::uint64_t seed);

}  // namespace Bake
