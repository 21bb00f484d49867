#include "bake/sound/signal/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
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

/// The least of `values` within `reach` of each, kept in a queue of the candidates, which rise from its front.
std::vector<float> RunningMinimum(const std::vector<float>& values, std::size_t reach) {
    std::vector<float> least(values.size());
    std::deque<std::size_t> candidates;
    for (std::size_t i = 0; i < values.size() + reach; ++i) {
        if (i < values.size()) {
            while (!candidates.empty() && values[candidates.back()] >= values[i]) candidates.pop_back();
            candidates.push_back(i);
        }
        if (i < reach) continue;
        const std::size_t centre = i - reach;
        while (candidates.front() + reach < centre) candidates.pop_front();
        least[centre] = values[candidates.front()];
    }
    return least;
}

/// The mean of `values` within `reach` of each. Of a running minimum over the same reach, it is nowhere more than
/// the value it stands for, so the gains that it smooths still hold every peak down.
std::vector<float> RunningMean(const std::vector<float>& values, std::size_t reach) {
    std::vector<double> sums(values.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i) sums[i + 1] = sums[i] + values[i];
    std::vector<float> means(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t first = i - std::min(i, reach), last = std::min(values.size(), i + reach + 1);
        means[i] = float((sums[last] - sums[first]) / double(last - first));
    }
    return means;
}

}  // namespace

float Loudness(const Channels& channels) {
    std::vector<double> powers = WindowPowers(channels);
    const double gate = Mean(powers) * RelativeGate;
    std::erase_if(powers, [&](double power) { return power < gate; });
    return std::max<float>(Silence, -0.691 + 10 * std::log10(Mean(powers)));
}

void EvenPeaks(Samples& samples, float crestDecibels) {
    constexpr double SmoothingSeconds = 0.006;
    constexpr int Rounds = 4;  ///< Each takes a little of the loudness with the peaks, and so moves the threshold.
    const std::size_t reach = ToFrames(SmoothingSeconds);
    for (int round = 0; round < Rounds; ++round) {
        const float threshold = ToGain(Loudness({samples}) + crestDecibels);
        std::vector<float> gains(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            gains[i] = std::abs(samples[i]) > threshold ? threshold / std::abs(samples[i]) : 1;
        }
        gains = RunningMean(RunningMinimum(gains, 2 * reach), reach);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i];
    }
}

void Level(Channels& channels, float lufs, float ceilingDecibels) {
    Amplify(channels, ToGain(std::min(lufs - Loudness(channels), ceilingDecibels - ToDecibels(Peak(channels)))));
}

}  // namespace Bake
