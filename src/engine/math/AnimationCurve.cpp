/*
 * Evaluates a cubic curve by finding the two keys around a time and blending them with a Hermite
 * polynomial. The constructor's sort and the sorted insertion in AddKey keep the time order that
 * the binary search needs. Adding a key leaves its neighbours' tangents as they were; they change
 * only when a tangent method is called for them.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent on either side of the span holds the value, as the polynomial below
    // would yield infinity or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    // Never zero here, because Evaluate picks keys with `from.time <= time < to.time`.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`, so where keys share a time, the last of them wins at that
    // moment.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(Keyframe key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

void AnimationCurve::SmoothTangents(std::size_t index) {
    // Goes first because it fills both slopes and its `at` throws on a bad index, before the
    // unchecked access below.
    StraightenTangents(index);
    Keyframe& key = keys[index];
    key.inTangent = key.outTangent = (key.inTangent + key.outTangent) / 2;
}

void AnimationCurve::StraightenTangents(std::size_t index) {
    Keyframe& key = keys.at(index);
    const bool isFirst = index == 0, isLast = index + 1 == keys.size();
    if (!isFirst) key.inTangent = Slope(keys[index - 1], key);
    // A lone key has no neighbours and ends up with its arriving slope on both sides.
    key.outTangent = isLast ? key.inTangent : Slope(key, keys[index + 1]);
    if (isFirst) key.inTangent = key.outTangent;
}
