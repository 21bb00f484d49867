#pragma once

#include "bake/sound/signal/Samples.h"

namespace Bake {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    static constexpr float Flat = 0.707f;  ///< The sharpness at which a pass band has no hump.

    explicit Filter(float hz = 1000, float sharpness = Flat) { Tune(hz, sharpness); }
    void Tune(float hz, float sharpness);

    float Low(float input) { return Step(input).low; }
    /// Passes its own frequency unchanged.
    float Band(float input) { return Step(input).band; }
    float High(float input);

private:
    struct Outputs {
        float low, band;
    };
    Outputs Step(float input);

    float coupling = 0;
    float damping = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

void LowPass(Samples& samples, float hz);
void HighPass(Samples& samples, float hz, float sharpness = Filter::Flat);
/// Raises or lowers a broad band round `hz`.
void Emphasise(Samples& samples, float hz, float decibels);

}  // namespace Bake
