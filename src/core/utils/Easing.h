#pragma once

#include "engine/tween/Ease.h"

/// The eases by family, each a function of the fraction of the move: `Easing::Elastic::Out(k)`.
namespace Quobbin::Easing {

template <EaseFunction Shape, EaseFunction InOutShape = Shape>
struct Family {
    static float In(float k) { return Shape(k); }
    static float Out(float k) { return Eases::Out<Shape>(k); }
    static float InOut(float k) { return Eases::InOut<InOutShape>(k); }
};

inline float Linear(float k) { return k; }

using Quadratic = Family<Eases::InQuad>;
using Cubic = Family<Eases::InCubic>;
using Quartic = Family<Eases::InQuart>;
using Quintic = Family<Eases::InQuint>;
using Sinusoidal = Family<Eases::InSine>;
using Exponential = Family<Eases::InExpo>;
using Circular = Family<Eases::InCirc>;
using Bounce = Family<Eases::InBounce>;

struct Elastic : Family<Eases::InElastic> {
    /// Misses 0 and 1 by a hair at its ends.
    static float InOut(float k);
};

struct Back : Family<Eases::InBack, Eases::InStrongBack> {
    using Family::In;
    static float In(float k, float overShoot) { return k * k * ((overShoot + 1) * k - overShoot); }
};

}  // namespace Quobbin::Easing

namespace Easing = Quobbin::Easing;

namespace CGV {
namespace Easing = Quobbin::Easing;
}

namespace Pellimore::Numerics::Tween {

/// From `b` by the change `c` over the duration `d`, at the time `t`.
inline float QuadOut(float t, float b, float c, float d) { return b - c * (t / d) * (t / d - 2); }

}  // namespace Pellimore::Numerics::Tween
