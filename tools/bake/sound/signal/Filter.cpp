/*
 * Filters a signal one sample at a time. Tune turns a frequency and sharpness into coefficients
 * without touching the states, so it may be called between samples. Low, Band and High each
 * advance the same two states through Step, so one Filter should give one output of one signal.
 */
#include "bake/sound/signal/Filter.h"

#include "engine/math/Scalar.h"

namespace Bake {

void Filter::Tune(float hz, float sharpness) {
    // The tangent runs away at half the sample rate, so the ratio stops at 0.49.
    coupling = std::tan(Pi * Clamp(hz / SampleRate, 0.0001f, 0.49f));
    damping = 1 / sharpness;
    scale = 1 / (1 + coupling * (coupling + damping));
}

Filter::Outputs Filter::Step(float input) {
    constexpr float Whisper = 1e-15f;  // Keeps the states out of the denormal range, which is very slow.
    const float band = scale * (bandState + coupling * (input + Whisper - lowState));
    const float low = lowState + coupling * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return {low, band * damping};
}

float Filter::High(float input) {
    const Outputs outputs = Step(input);
    return input - outputs.low - outputs.band;
}

void LowPass(Samples& samples, float hz) {
    Filter filter(hz);
    for (float& sample : samples) sample = filter.Low(sample);
}

void HighPass(Samples& samples, float hz, float sharpness) {
    Filter filter(hz, sharpness);
    for (float& sample : samples) sample = filter.High(sample);
}

void Emphasise(Samples& samples, float hz, float decibels) {
    Filter filter(hz);
    // The band is added to the sound, so only the excess over 1 is needed; a cut makes it
    // negative.
    const float amount = ToGain(decibels) - 1;
    for (float& sample : samples) sample += amount * filter.Band(sample);
}

}  // namespace Bake
