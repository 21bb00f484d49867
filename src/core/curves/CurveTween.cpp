/*
 * Most functions here work on a fraction of the move from 0 to 1, and the longer overloads divide
 * time by duration, so the duration must not be zero. Bounce and elastic shapes are delegated to
 * Easing.
 */
#include "core/curves/CurveTween.h"

#include "core/utils/Easing.h"

namespace CGV {

float Tween::CubicInOut(float k) {
    const float u = 2 * k;
    if (u < 1) return u * u * u / 2;
    // Both halves meet at 0.5: for k = 0.5, u is 1, v is -1 and the result is (-1 + 2) / 2.
    const float v = u - 2;
    return (v * v * v + 2) / 2;
}

float Tween::BounceOut(float k) { return Easing::Bounce::Out(k); }

float Tween::BackOut(float time, float startValue, float changeInValue, float duration, float overshoot) {
    return changeInValue * BackOut(time / duration, overshoot) + startValue;
}

float Tween::BackOut(float normalizedTime, float overshoot) {
    const float u = normalizedTime - 1;
    // An overshoot of 0 leaves a plain cubic ease-out.
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

float Tween::BackIn(float time, float startValue, float changeInValue, float duration, float overshoot) {
    const float x = time / duration;
    return startValue + changeInValue * x * x * ((overshoot + 1) * x - overshoot);
}

float Tween::ElasticIn(float k) { return Easing::Elastic::In(k); }
float Tween::ElasticOut(float k) { return Easing::Elastic::Out(k); }
float Tween::ElasticInOut(float k) { return Easing::Elastic::InOut(k); }

float Tween::EaseMiddle(float t, float b, float c, float d) {
    const float x = t / d;
    const float x2 = x * x;
    // The slope is 2.5 at both ends and 0.4375 at x = 0.5, where the polynomial is exactly 0.5.
    return c * (3 * x2 * x2 * x - 7.5f * x2 * x2 + 9 * x2 * x - 6 * x2 + 2.5f * x) + b;
}

}  // namespace CGV
