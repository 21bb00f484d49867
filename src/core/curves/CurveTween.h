#pragma once

#include "engine/math/Vector.h"

namespace CGV {

/// The classic easing equations: `t` is the time, `b` the start value, `c` the change and `d` the duration. Those
/// of one argument take the fraction of the move.
struct Tween {
    template <class T>
    static T Linear(float t, T b, T c, float d) {
        return c * (t / d) + b;
    }
    template <class T>
    static T QuadIn(float t, T b, T c, float d) {
        const float x = t / d;
        return c * (x * x) + b;
    }
    template <class T>
    static T QuadOut(float t, T b, T c, float d) {
        const float x = t / d;
        return b - c * (x * (x - 2));
    }
    template <class T>
    static T QuadInOut(float t, T b, T c, float d) {
        const float u = t / (d / 2);
        if (u < 1) return c * (u * u / 2) + b;
        return c * (-((u - 1) * (u - 3) - 1) / 2) + b;
    }
    template <class T>
    static T CubicIn(float t, T b, T c, float d) {
        const float x = t / d;
        return c * (x * x * x) + b;
    }
    template <class T>
    static T CubicOut(float t, T b, T c, float d) {
        const float x = t / d - 1;
        return c * (x * x * x + 1) + b;
    }
    static float CubicInOut(float k);
    template <class T>
    static T BounceOut(float t, T b, T c, float d) {
        return c * BounceOut(t / d) + b;
    }
    static float BounceOut(float k);

    static float BackOut(float time, float startValue, float changeInValue, float duration) {
        return BackOut(time, startValue, changeInValue, duration, DefaultOvershoot);
    }
    static float BackOut(float time, float startValue, float changeInValue, float duration, float overshoot);
    static float BackOut(float normalizedTime, float overshoot);
    static float BackIn(float time, float startValue, float changeInValue, float duration) {
        return BackIn(time, startValue, changeInValue, duration, DefaultOvershoot);
    }
    static float BackIn(float time, float startValue, float changeInValue, float duration, float overshoot);

    static float ElasticIn(float k);
    static float ElasticOut(float k);
    static float ElasticInOut(float k);

    /// Fast at both ends and slow in the middle, where it passes half way.
    static float EaseMiddle(float t, float b, float c, float d);

    static constexpr float DefaultOvershoot = 1.70158f;
};

}  // namespace CGV
