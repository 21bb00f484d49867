#pragma once

/// Maps the fraction of the time gone, 0 to 1, to the fraction of the way covered.
using EaseFunction = float (*)(float);

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The standard eases as plain functions. Each gives exactly 0 at 0 and 1 at 1.
namespace Eases {

EaseFunction Of(Ease ease);

float Linear(float k);
/// Stays at 0 until the very end.
float Step(float k);

// The ease-in shapes, from which `Out` and `InOut` make the rest.
float InSine(float k);
float InQuad(float k);
float InCubic(float k);
float InQuart(float k);
float InQuint(float k);
float InExpo(float k);
float InCirc(float k);
/// Amplitude 1, period 0.4.
float InElastic(float k);
/// Overshoots by a tenth.
float InBack(float k);
/// The shape behind `Ease::InOutBack`, which still overshoots by a tenth at half the height.
float InStrongBack(float k);
float InBounce(float k);

template <EaseFunction In>
float Out(float k) {
    return 1 - In(1 - k);
}

template <EaseFunction In>
float InOut(float k) {
    return k < 0.5f ? In(2 * k) / 2 : 1 - In(2 - 2 * k) / 2;
}

}  // namespace Eases
