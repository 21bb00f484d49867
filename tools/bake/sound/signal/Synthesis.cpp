/*
 * Makes sounds from a Gesture, either by adding up sine partials or by filtering random noise.
 * Both start from a frequency for every frame, apply the decay as they go, and finish in Shape,
 * which adds envelope, tremolo and end fades. Vocalise is a separate step that reshapes an
 * existing sound with three moving resonances.
 */
#include "bake/sound/signal/Synthesis.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "bake/sound/signal/Filter.h"

namespace Bake {
namespace {

constexpr float HighestPartialHz = 11000;

struct Partial {
    float ratio;
    float gain;
    float fading = 1;  ///< How many times faster than the whole it decays.
};

// Strength falls as 1/n, as in a sawtooth, up to the 32nd harmonic.
std::vector<Partial> Buzz() {
    std::vector<Partial> partials;
    for (float harmonic = 1; harmonic <= 32; ++harmonic) partials.push_back({harmonic, 1 / harmonic});
    return partials;
}

// The table lives as long as the program, so the returned reference stays valid. Whole-number
// ratios blend into one steady pitch; the others give the clang of struck things.
const std::vector<Partial>& Partials(const std::string& wave) {
    static const std::map<std::string, std::vector<Partial>> waves{
        {"sine", {{1, 1}}},
        {"soft", {{1, 1}, {2, 0.25f, 1.5f}, {3, 0.1f, 2}}},
        {"pipe", {{1, 1}, {2, 0.16f}, {3, 0.28f}, {4, 0.05f}, {5, 0.06f}}},
        {"reed", {{1, 1}, {2, 0.6f}, {3, 0.5f}, {4, 0.28f}, {5, 0.2f}, {6, 0.1f}, {7, 0.06f}}},
        {"buzz", Buzz()},
        {"wood", {{1, 1}, {2.57f, 0.45f, 2}, {4.2f, 0.25f, 3.5f}, {6.6f, 0.1f, 5}}},
        {"bar", {{1, 1}, {4, 0.3f, 4}, {10, 0.06f, 9}}},
        {"glass", {{1, 1}, {2.002f, 0.2f, 1.5f}, {2.76f, 0.16f, 3}, {5.4f, 0.07f, 6}}},
        {"bell", {{1, 1}, {1.003f, 0.4f}, {2, 0.55f, 1.4f}, {3.01f, 0.3f, 2}, {4.17f, 0.2f, 3}, {5.43f, 0.1f, 4}}},
        {"metal", {{1, 1}, {1.47f, 0.7f, 1.2f}, {2.09f, 0.6f, 1.6f}, {2.94f, 0.4f, 2}, {4.31f, 0.25f, 3}}}};
    if (!waves.contains(wave)) throw std::invalid_argument(fmt::format("no wave '{}'", wave));
    return waves.at(wave);
}

using Formants = std::array<float, 3>;

Formants FormantsOf(char vowel) {
    static const std::map<char, Formants> vowels{{'a', {780, 1250, 2600}}, {'e', {580, 1800, 2550}},
                                                 {'i', {320, 2250, 3000}}, {'o', {500, 880, 2450}},
                                                 {'u', {330, 750, 2300}},  {'m', {250, 300, 900}}};
    if (!vowels.contains(vowel)) throw std::invalid_argument(fmt::format("'{}' is not one of aeioum", vowel));
    return vowels.at(vowel);
}

float Sway(Wobble wobble, std::size_t frame) { return std::sin(2.0 * Pi * wobble.hz * frame / SampleRate); }

Samples Frequencies(const Gesture& gesture) {
    Samples hz(ToFrames(gesture.seconds));
    for (std::size_t i = 0; i < hz.size(); ++i) {
        // Vibrato is in semitones, so it swings by the same interval at any pitch. The fraction
        // stays below 1, so the last point is approached but not quite reached.
        hz[i] = Along(gesture.hz, float(i) / hz.size()) * ToRatio(gesture.vibrato.depth * Sway(gesture.vibrato, i));
    }
    return hz;
}

float Decayed(const Gesture& gesture, std::size_t frame, float fading = 1) {
    // After `decay` seconds the gain is 1/e, about 0.37; a partial with fading 2 gets there in
    // half the time. Stopping at e^-30 keeps long tails from shrinking into denormal floats.
    return gesture.decay > 0 ? std::exp(std::max(-30.0f, -fading * frame / (gesture.decay * SampleRate))) : 1;
}

void Shape(Samples& samples, const Gesture& gesture) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Tremolo only takes loudness away: at depth 0.5 the factor moves between 0.5 and 1,
        // starting from 0.75.
        const float dip = gesture.tremolo.depth * (1 - Sway(gesture.tremolo, i)) / 2;
        samples[i] *= Along(gesture.envelope, float(i) / samples.size()) * (1 - dip);
    }
    // Comes last, so the sound starts and ends quietly whatever the envelope's end points are.
    FadeEnds(samples, gesture.attack, gesture.release);
}

}  // namespace

Samples Tone(const std::string& wave, const Gesture& gesture) {
    const Samples hz = Frequencies(gesture);
    Samples samples(hz.size());
    for (const Partial& partial : Partials(wave)) {
        // The phase, in turns. Adding it up frame by frame keeps the wave unbroken while the pitch
        // moves, which computing it from the time and the current pitch would not.
        double turns = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float partialHz = hz[i] * partial.ratio;
            // Gain falls from full at 5500 Hz to nothing at 11000, so a partial that glides
            // upwards fades out rather than stopping with a click.
            const float gain = partial.gain * InverseLerp(HighestPartialHz, HighestPartialHz / 2, partialHz);
            samples[i] += gain * Decayed(gesture, i, partial.fading) * std::sin(2 * Pi * float(turns));
            turns += partialHz / SampleRate;
            // Only whole turns are dropped, which a sine does not notice, and the small remainder
            // survives the cast to float accurately.
            turns -= std::floor(turns);
        }
    }
    Shape(samples, gesture);
    return samples;
}

Samples Noise(const Gesture& gesture, float sharpness, RandomSource& random) {
    // The buffer first holds frequencies. Each is read for tuning and then replaced by the sound
    // of the same frame, so both Tune calls must come before the write.
    Samples samples = Frequencies(gesture);
    Filter band, softener;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        band.Tune(samples[i], sharpness);
        softener.Tune(samples[i] * 2.5f, Filter::Flat);
        // One random number is drawn per frame, so a change in length alters what later users of
        // `random` get. The low-pass trims the hiss that the band filter lets through above its
        // band.
        samples[i] = softener.Low(band.Band(random.Range(-1.0f, 1.0f))) * Decayed(gesture, i);
    }
    Shape(samples, gesture);
    return samples;
}

void Vocalise(Samples& samples, const std::string& vowels, float size) {
    constexpr Formants Gains{1, 1.1f, 0.5f};
    constexpr Formants Sharpness{4, 7, 9};
    Samples voiced(samples.size());
    for (std::size_t formant = 0; formant < Gains.size(); ++formant) {
        std::vector<float> path;
        // For "ai" at size 1 the lowest resonance glides from 780 to 320 Hz, passing 550 halfway.
        // `vowels` must not be empty, since Along needs a point.
        for (char vowel : vowels) path.push_back(FormantsOf(vowel)[formant] * size);
        Filter filter;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            filter.Tune(Along(path, float(i) / samples.size()), Sharpness[formant]);
            // The resonances work side by side, each with its own filter on the untouched input,
            // hence the separate sum. `samples` is replaced only at the end, so an unknown vowel
            // throws and leaves it as it was.
            voiced[i] += Gains[formant] * filter.Band(samples[i]);
        }
    }
    samples = std::move(voiced);
}

}  // namespace Bake
