/*
 * Makes a finished recording from a sound's recipe. RenderRecipe renders the layers in parallel,
 * mixes them and puts their phones in order of time. Reverb comes before the loop is closed, so
 * that its tail is folded in as well, and levelling comes last because the steps before it change
 * the loudness.
 */
#include "bake/sound/Recipe.h"

#include <algorithm>

#include "bake/frame/Parallel.h"
#include "bake/sound/Layer.h"
#include "bake/sound/signal/Loudness.h"
#include "bake/sound/signal/Reverb.h"

namespace Bake {
namespace {

/// In LUFS: voices above effects, and effects above the music.
float UsualLoudness(const std::string& bus) {
    if (bus == "VO") return -16;
    return bus.ends_with("Music") ? -24 : -21;
}

std::vector<Layer> RenderLayers(const Yaml& sound, std::uint64_t seed) {
    const std::vector<Yaml>& recipes = sound["layers"].Items();
    if (recipes.empty()) sound.Fail("a sound needs layers");
    std::vector<Layer> layers(recipes.size());
    // The index fills the low eight bits, so up to 256 layers get seeds of their own: seed 1 gives
    // layer 2 the seed 258. Threads do not affect the result.
    ParallelFor(layers.size(), [&](std::size_t i) { layers[i] = RenderLayer(recipes[i], sound, seed << 8 | i); });
    return layers;
}

/// In stereo only if some layer is panned.
Channels Mix(const std::vector<Layer>& layers) {
    Channels channels(std::ranges::any_of(layers, [](const Layer& layer) { return layer.pan != 0; }) ? 2 : 1);
    for (const Layer& layer : layers) {
        // Turns a pan of -1 to 1 into an angle from 0 to a quarter turn, which keeps the power
        // constant. The centre gives each side 0.707; in mono all layers get that same factor, so
        // their balance holds.
        const float angle = (layer.pan + 1) * Pi / 4;
        MixInto(channels[0], layer.samples, 0, std::cos(angle));
        if (channels.size() > 1) MixInto(channels[1], layer.samples, 0, std::sin(angle));
    }
    return channels;
}

void CloseLoop(Channels& channels, const Yaml& sound, const std::vector<Layer>& layers) {
    // The longest score sets the loop's length unless `seconds` does. Layers without a score count
    // as 0.
    const double score = std::ranges::max_element(layers, {}, &Layer::scoreSeconds)->scoreSeconds;
    const std::size_t frames = ToFrames(sound["seconds"].Or(score));
    if (frames == 0) sound.Fail("a loop needs bars, or a length in 'seconds'");
    for (Samples& channel : channels) FoldIntoLoop(channel, frames);
}

}  // namespace

Recording RenderRecipe(const Yaml& sound, std::uint64_t seed) {
    const std::vector<Layer> layers = RenderLayers(sound, seed);
    Recording recording{Mix(layers)};
    for (const Layer& layer : layers) std::ranges::copy(layer.phones, std::back_inserter(recording.phones));
    std::ranges::stable_sort(recording.phones, {}, &Phone::start);

    const Vec2 room = sound["reverb"].Or(Vec2());
    if (room.x > 0 && room.y > 0) AddReverb(recording.channels, room.x, room.y);
    if (sound["loop"].Or(false)) {
        CloseLoop(recording.channels, sound, layers);
    } else {
        TrimTail(recording.channels);
    }
    Level(recording.channels, sound["loudness"].Or(UsualLoudness(sound["bus"].Or(""))), CeilingDecibels);
    return recording;
}

}  // namespace Bake
