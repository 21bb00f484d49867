#pragma once

#include <span>
#include <vector>

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< Slope on arriving.
    float outTangent = 0;  ///< Slope on leaving. An infinite one holds the value until the next key.
};

/// A cubic curve through keys, level before the first and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return keys; }
    void AddKey(Keyframe key);
    /// Gives a key the mean of the slopes to its neighbours.
    void SmoothTangents(std::size_t index);
    /// Makes the curve run straight between a key and its neighbours.
    void StraightenTangents(std::size_t index);

private:
    std::vector<Keyframe> keys;  ///< In order of time.
};
