/*
 * An elastic ease made from one decaying sine.
 */
#include "core/utils/Easing.h"

#include "engine/math/Scalar.h"

float Quobbin::Easing::Elastic::InOut(float k) {
    constexpr float Period = 0.4f;
    const float fromMiddle = 2 * k - 1;
    const float swing =
        0.5f * std::exp2(-10 * std::abs(fromMiddle)) * std::sin((fromMiddle - Period / 4) * 2 * Pi / Period);
    // At k = 0.5 the sine is -1 and swing is -0.5, so both branches meet at 0.5.
    return fromMiddle < 0 ? -swing : 1 + swing;
}
