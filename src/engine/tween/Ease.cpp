/*
 * Defines the ease-in shapes and a table from which Of picks the function for an Ease value. The
 * value is the index, so the table must keep the order of the enum; the static_assert compares
 * only the sizes.
 */
#include "engine/tween/Ease.h"

#include <array>

#include "engine/math/Scalar.h"

namespace Eases {
namespace {

constexpr float Overshoot = 1.70158f;
constexpr float ElasticPeriod = 0.4f;

float Back(float k, float overshoot) { return k * k * (k + overshoot * (k - 1)); }

/// A ball dropped at 0 that comes to rest at 1 after three rebounds.
float Bouncing(float k) {
    // Time is scaled so that the first fall takes 1 of 2.75 units. Each rebound is a parabola that
    // starts and ends at 1: the one from 1 to 2 has its turning point at 1.5, and 0.5 * 0.5 + 0.75
    // = 1.
    const auto arc = [k](float peakTime, float peak) { return InQuad(k * 2.75f - peakTime) + peak; };
    if (k < 1 / 2.75f) return arc(0, 0);
    if (k < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (k < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// clang-format off
constexpr std::array Functions{
    Linear, Step,
    InSine, Out<InSine>, InOut<InSine>,
    InQuad, Out<InQuad>, InOut<InQuad>,
    InCubic, Out<InCubic>, InOut<InCubic>,
    InQuart, Out<InQuart>, InOut<InQuart>,
    InQuint, Out<InQuint>, InOut<InQuint>,
    InExpo, Out<InExpo>, InOut<InExpo>,
    InCirc, Out<InCirc>, InOut<InCirc>,
    InElastic, Out<InElastic>, InOut<InElastic>,
    InBack, Out<InBack>, InOut<InStrongBack>,
    InBounce, Out<InBounce>, InOut<InBounce>,
};
// clang-format on
static_assert(Functions.size() == std::size_t(Ease::InOutBounce) + 1);

}  // namespace

EaseFunction Of(Ease ease) { return Functions.at(std::size_t(ease)); }

float Linear(float k) { return k; }
float Step(float k) { return k < 1 ? 0 : 1; }
// Ends on sin(0), which is exactly 0; the cosine of a rounded Pi / 2 would not be.
float InSine(float k) { return 1 - std::sin((1 - k) * Pi / 2); }
float InQuad(float k) { return k * k; }
float InCubic(float k) { return k * k * k; }
float InQuart(float k) { return k * k * k * k; }
float InQuint(float k) { return k * k * k * k * k; }
// The formula gives about 0.001 at 0, so that case is set apart.
float InExpo(float k) { return k == 0 ? 0 : std::exp2(10 * (k - 1)); }
float InCirc(float k) { return 1 - std::sqrt(1 - k * k); }
float InElastic(float k) { return InExpo(k) * std::cos((k - 1) * 2 * Pi / ElasticPeriod); }
float InBack(float k) { return Back(k, Overshoot); }
float InStrongBack(float k) { return Back(k, Overshoot * 1.525f); }
float InBounce(float k) { return 1 - Bouncing(1 - k); }

}  // namespace Eases
