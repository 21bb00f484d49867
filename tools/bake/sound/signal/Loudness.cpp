#include "bake/sound/signal/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/sound/signal/Filter.h"

namespace Bake {
namespace {

constexpr std::size_t Hop = SampleRate / 10;
constexpr std::size_t HopsPerWindow = 4;
constexpr double RelativeGate = 0.1;  ///< Windows 10 dB below the mean are pauses, and do not count.

/// The ear's sensitivity: 4 dB more above 1.7 kHz, nothing below 38 Hz.
Samples Weighted(Samples samples) {
    constexpr float ShelfGain = 1.585f;
    constexpr float ShelfMiddleGain = 1.259f;
    Filter high(1682), band(1682), low(1682);
    for (float& s : samples) s = ShelfGain * high.High(s) + ShelfMiddleGain * band.Band(s) + low.Low(s);
    HighPass(samples, 38, 0.5f);
    return samples;
}

std::vector<double> WindowPowers(const Channels& channels) {
    std::vector<double> hops(std::max(channels.front().size() / Hop + 1, HopsPerWindow));
    for (const Samples& channel : channels) {
        const Samples weighted = Weighted(channel);
        for (std::size_t i = 0; i < weighted.size(); ++i) hops[i / Hop] += weighted[i] * weighted[i];
    }
    std::vector<double> powers;
    for (auto first = hops.begin(); hops.end() - first >= std::ptrdiff_t(HopsPerWindow); ++first) {
        powers.push_back(std::accumulate(first, first + HopsPerWindow, 0.0) / (Hop * HopsPerWindow));
    }
    return powers;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

}  // namespace

float Loudness(const Channels& channels) {
    std::vector<double> powers = WindowPowers(channels);
    const double gate = Mean(powers) * RelativeGate;
    std::erase_if(powers, [&](double power) { return power < gate; });
    return std::max<float>(Silence, -0.691 + 10 * std::log10(Mean(powers)));
}

void Level(Channels& channels, float lufs, float ceilingDecibels) {
    Amplify(channels, ToGain(std::min(lufs - Loudness(channels), ceilingDecibels - ToDecibels(Peak(channels)))));
}

}  // namespace Bake
