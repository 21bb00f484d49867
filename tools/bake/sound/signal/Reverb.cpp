/*
 * Builds a reverberant copy of each channel and mixes it into the original. A channel loses its
 * rumble, feeds parallel echoes that are summed, and then passes through the diffusers one after
 * another. The wet sound is scaled by its loudness against the dry.
 */
#include "bake/sound/signal/Reverb.h"

#include <array>

#include "bake/sound/signal/Filter.h"
#include "bake/sound/signal/Loudness.h"

namespace Bake {
namespace {

// Delays in frames: primes, so that no two echoes keep coinciding.
constexpr std::array<std::size_t, 8> EchoDelays{1123, 1277, 1427, 1559, 1699, 1861, 2011, 2179};
constexpr std::array<std::size_t, 3> DiffusionDelays{557, 347, 131};
// Lengthens every delay of the second channel, 1123 to 1169 for instance, so the two ears hear
// different echoes.
constexpr std::size_t RightEarOffset = 46;
constexpr float Absorption = 0.35f;  ///< How much faster high notes die.
constexpr float RumbleHz = 220;

Samples Echo(const Samples& dry, std::size_t delay, float seconds) {
    // Spreads a 60 dB fall over `seconds`: at 1 s, a delay of 1123 frames loses about 1.5 dB each
    // time round.
    const float feedback = ToGain(-60.0f * delay / ToFrames(seconds));
    Samples echo(dry.size());
    float softened = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        // A low-pass inside the loop, so high notes lose more on every round.
        softened += (echo[i - delay] - softened) * (1 - Absorption);
        echo[i] = dry[i - delay] + softened * feedback;
    }
    return echo;
}

Samples Diffuse(const Samples& input, std::size_t delay) {
    constexpr float Feedback = 0.6f;
    Samples output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        // An all-pass: it smears each echo into many but leaves the balance of frequencies alone.
        output[i] = -Feedback * input[i] + (i < delay ? 0 : input[i - delay] + Feedback * output[i - delay]);
    }
    return output;
}

Samples Room(Samples dry, std::size_t offset, float seconds) {
    HighPass(dry, RumbleHz);
    Samples wet;
    for (std::size_t delay : EchoDelays) MixInto(wet, Echo(dry, delay + offset, seconds));
    for (std::size_t delay : DiffusionDelays) wet = Diffuse(wet, delay + offset);
    return wet;
}

}  // namespace

void AddReverb(Channels& channels, float amount, float seconds) {
    Channels wet;
    for (Samples& channel : channels) {
        // The silence must be added first, because the echoes are no longer than their input and
        // would be cut off.
        channel.resize(channel.size() + ToFrames(seconds));
        wet.push_back(Room(channel, wet.size() * RightEarOffset, seconds));
    }
    const float gain = amount * ToGain(Loudness(channels) - Loudness(wet));
    for (std::size_t i = 0; i < channels.size(); ++i) MixInto(channels[i], wet[i], 0, gain);
}

}  // namespace Bake
