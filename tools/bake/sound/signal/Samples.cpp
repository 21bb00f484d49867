/*
 * Does the basic arithmetic on sample vectors: converting units, reading between points, mixing,
 * fading, trimming, looping and resampling. Nothing is remembered between calls, and functions
 * that take a non-const reference change it in place. Lengths and positions are in frames, while
 * fades are given in seconds and converted by ToFrames.
 */
#include "bake/sound/signal/Samples.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Bake {
namespace {

constexpr float InaudibleDecibels = -54;  ///< Against the sound's own peak.
constexpr float TailFadeSeconds = 0.02f;
constexpr int SincReach = 12;

float Sinc(float x) { return x == 0 ? 1 : std::sin(Pi * x) / (Pi * x); }

}  // namespace

std::size_t ToFrames(double seconds) { return std::llround(std::max(seconds, 0.0) * SampleRate); }
float ToGain(float decibels) { return std::pow(10.0f, decibels / 20); }
// The lower limit keeps silence finite, at -180 dB.
float ToDecibels(float gain) { return 20 * std::log10(std::max(gain, 1e-9f)); }
float ToRatio(float semitones) { return std::exp2(semitones / 12); }

// Needs at least one point; a single one gives a constant. For points 0, 10, 20 and fraction 0.75,
// the position is 1.5 and the value 15.
float Along(std::span<const float> points, float fraction) {
    const float position = Clamp01(fraction) * (points.size() - 1);
    const std::size_t index = position;
    return Lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - index);
}

float Between(const Samples& samples, double position) {
    // Both neighbours must exist, so the last sample's own position already reads as silence.
    if (position < 0 || position + 1 >= samples.size()) return 0;
    const std::size_t index = position;
    return Lerp(samples[index], samples[index + 1], position - index);
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void Amplify(Channels& channels, float gain) {
    for (Samples& channel : channels) Amplify(channel, gain);
}

void MixInto(Samples& target, const Samples& source, std::size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void FadeEnds(Samples& samples, float inSeconds, float outSeconds) {
    const std::size_t in = std::min(ToFrames(inSeconds), samples.size());
    const std::size_t out = std::min(ToFrames(outSeconds), samples.size());
    // A zero-length fade skips its loop and so never divides by zero. In a sound shorter than both
    // fades together they overlap and multiply.
    for (std::size_t i = 0; i < in; ++i) samples[i] *= std::sin(Pi / 2 * i / in);
    for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= std::sin(Pi / 2 * i / out);
}

void TrimTail(Channels& channels) {
    const float floor = Peak(channels) * ToGain(InaudibleDecibels);
    std::size_t length = 0;
    for (const Samples& channel : channels) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > floor; });
        // Counts the frames up to the last audible one, and the longest channel decides, so that
        // all stay equally long. In total silence nothing exceeds the floor and this stays 0.
        length = std::max<std::size_t>(length, channel.rend() - last);
    }
    for (Samples& channel : channels) {
        // The fade lies wholly after the last audible frame, and the resize adds silence if the
        // sound ends sooner.
        channel.resize(length + ToFrames(TailFadeSeconds));
        FadeEnds(channel, 0, TailFadeSeconds);
    }
}

void FoldIntoLoop(Samples& samples, std::size_t frames) {
    // `frames` must be above zero. A long ring wraps more than once: with 100 frames, sample 250
    // lands on 50.
    for (std::size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
    samples.resize(frames);
}

Samples Resample(const Samples& source, double step) {
    // When reading faster than 1, the cutoff drops so that high notes do not fold back as false
    // ones. A step of 2 gives a band of 0.5 and a reach of 24 samples.
    const float band = std::min(1.0, 1 / step);
    const int reach = std::ceil(SincReach / band);
    Samples result(source.size() / step);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double position = i * step;
        const long first = std::max<long>(0, position - reach + 1);
        const long last = std::min<long>(source.size() - 1, position + reach);
        for (long at = first; at <= last; ++at) {
            const float distance = at - position;
            // The first sinc is the low-pass, the second a window that brings it to zero at
            // `reach`; the factor `band` keeps the level.
            result[i] += source[at] * band * Sinc(distance * band) * Sinc(distance / reach);
        }
    }
    return result;
}

float Peak(const Channels& channels) {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace Bake
