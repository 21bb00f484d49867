#pragma once

#include <optional>
#include <variant>

#include "engine/animation/AnimatorParameters.h"
#include "engine/tween/Ease.h"

// The ways in which a track's value can change. Values are up to four numbers; a single one fills all four.

/// A moment of a playing state.
struct ClipMoment {
    const AnimatorParameters& parameters;
    double played = 0;  ///< Seconds since the state began, at its speed.
    float time = 0;     ///< The same within the current loop.
    float length = 0;   ///< 0 for a pose.
    bool loops = false;
};

struct AnimationKey {
    float time = 0;
    EaseFunction ease = nullptr;  ///< On the way to this key.
    Value value;
    std::optional<Vec4> numbers;  ///< Unless the value is of a kind that can only step.
};

struct KeyedCurve {
    /// Needs every key to have numbers.
    Vec4 Sample(const ClipMoment& moment, Vec4 rest) const;
    /// The value of the last key passed, if there is one.
    const Value* Step(float time) const;
    /// For keys written as a list, whose times are fractions of the clip until its length is known.
    void StretchTo(float length);

    std::vector<AnimationKey> keys;  ///< In order of time; at least one.
    bool isSpread = false;
};

struct WaveCurve {
    Vec4 Sample(const ClipMoment& moment, Vec4 rest) const;

    float amplitude = 0;
    float cycles = 1;  ///< In a loop; in a second for a state without a length.
    float phase = 0;   ///< In cycles.
    std::optional<float> around;
};

struct SpinCurve {
    /// Within half a turn of rest, so that a fade does not unwind all the turns made.
    Vec4 Sample(const ClipMoment& moment, Vec4 rest) const;

    float degreesPerSecond = 0;
};

struct FollowCurve {
    Vec4 Sample(const ClipMoment& moment, Vec4 rest) const;

    AnimatorNumber number;
    std::optional<float> around;
};

using TrackCurve = std::variant<KeyedCurve, WaveCurve, SpinCurve, FollowCurve>;

/// Throws `DataError`. `ease` is for keys that name none.
TrackCurve ParseTrackCurve(const Value& written, EaseFunction ease);
EaseFunction ParseEase(std::string_view name);
