/*
 * Turns the written form of a track into one of four curves and samples them as up to four
 * numbers. A map may describe a wave, a spin, a followed parameter or timed keys; anything else
 * becomes keys spread evenly over the clip. Spread keys hold fractions until `StretchTo` turns
 * them into seconds, so that has to come before sampling by time.
 */
#include "engine/animation/controller/TrackCurves.h"

#include "engine/animation/controller/Parsing.h"
#include "engine/reflect/MathCodecs.h"

namespace {

std::optional<Vec4> NumbersOf(const Value& value) {
    if (value.IsNumber()) return Vec4(value.AsFloat());
    // An empty list stands for itself here, so it fails the number test below and gives no
    // numbers.
    const Value& first = value.IsList() && !value.AsList().empty() ? value.AsList().front() : value;
    if (first.IsText() && first.AsText().starts_with('#')) return FromValue<Color>(value).ToVec4();
    if (!first.IsNumber() || value.AsList().size() > 4) return std::nullopt;
    const auto [numbers, count] = value.AsNumbers(1, 4);
    return count == 4 ? numbers : Vec4(Vec3(numbers), 1);  // A colour without alpha is opaque.
}

KeyedCurve SpreadKeys(const Value::List& values, EaseFunction ease) {
    KeyedCurve curve{.isSpread = true};
    for (const Value& value : values) {
        // `keys.size()` is the index of the value about to be added: three values land at 0, 0.5
        // and 1.
        const float fraction = InverseLerp(0, float(values.size() - 1), float(curve.keys.size()));
        curve.keys.push_back({fraction, ease, value, NumbersOf(value)});
    }
    return curve;
}

KeyedCurve TimedKeys(const Value::Map& entries, EaseFunction ease) {
    KeyedCurve curve;
    for (const auto& [label, value] : entries) {
        const auto words = Detail::SplitTrimmed(label, " ");
        const float time = Detail::ParseNumber(words.front());
        // Sampling searches the keys by halves, so times must rise strictly; a repeated or
        // negative time is refused.
        const bool isInOrder = curve.keys.empty() ? time >= 0 : time > curve.keys.back().time;
        if (!isInOrder) throw DataError("the key at {} is out of order", label);
        curve.keys.push_back({time, words.size() > 1 ? ParseEase(words.back()) : ease, value, NumbersOf(value)});
    }
    return curve;
}

std::optional<float> Setting(const Value& written, std::string_view key) {
    return written.Find(key) ? std::optional(written[key].AsFloat()) : std::nullopt;
}

TrackCurve ParseMap(const Value& written, EaseFunction ease) {
    // The first of these keys that is found decides the kind of curve, and a map with none of them
    // is read as timed keys.
    if (const auto amplitude = Setting(written, "wave")) {
        written.AllowKeys({"wave", "cycles", "phase", "around"});
        return WaveCurve{*amplitude, Setting(written, "cycles").value_or(1), Setting(written, "phase").value_or(0),
                         Setting(written, "around")};
    }
    if (const auto rate = Setting(written, "spin")) {
        written.AllowKeys({"spin"});
        return SpinCurve{*rate};
    }
    if (const Value* parameter = written.Find("follow")) {
        written.AllowKeys({"follow", "times", "around"});
        return FollowCurve{{parameter->AsText(), Setting(written, "times").value_or(1)}, Setting(written, "around")};
    }
    return TimedKeys(written.AsMap(), ease);
}

Vec4 Centre(std::optional<float> around, Vec4 rest) { return around ? Vec4(*around) : rest; }

}  // namespace

Vec4 KeyedCurve::Sample(const ClipMoment& moment, Vec4 rest) const {
    // Finds the first key later than the moment, so a key counts as passed at exactly its own
    // time.
    const auto next = std::ranges::upper_bound(keys, moment.time, {}, &AnimationKey::time);
    const auto between = [&](float fromTime, Vec4 from, float toTime, Vec4 to, EaseFunction ease) {
        return LerpUnclamped(from, to, ease(InverseLerp(fromTime, toTime, moment.time)));
    };
    // Before the first key the value leaves rest at time 0. With rest 0, a first key of 10 at 2 s
    // and a linear ease, 0.5 s gives 2.5.
    if (next == keys.begin()) return between(0, rest, next->time, *next->numbers, next->ease);

    const AnimationKey& last = next[-1];
    if (next != keys.end()) return between(last.time, *last.numbers, next->time, *next->numbers, next->ease);
    if (!moment.loops) return *last.numbers;
    // The end of a loop heads for whatever its start shows, the first key if that sits at 0 and
    // rest otherwise, so the value does not jump at the seam.
    const AnimationKey& first = keys.front();
    return between(last.time, *last.numbers, moment.length, first.time == 0 ? *first.numbers : rest, first.ease);
}

// The result points into `keys`, so it lasts only as long as they stay unchanged.
const Value* KeyedCurve::Step(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    return next == keys.begin() ? nullptr : &next[-1].value;
}

void KeyedCurve::StretchTo(float length) {
    if (keys.size() > 1 && length == 0) throw DataError("a list of keys needs a loop or a length");
    // Fractions 0, 0.5 and 1 become 0, 1 and 2 s for a length of 2. A second call would scale them
    // again.
    for (AnimationKey& key : keys) key.time *= length;
    isSpread = false;
}

Vec4 WaveCurve::Sample(const ClipMoment& moment, Vec4 rest) const {
    // Counts from `played`, not the time in the loop, so half a cycle per loop carries on smoothly
    // into the next one. Whole turns are dropped while still in double, which keeps the sine exact
    // after long play.
    const double turns = moment.played * cycles / (moment.length > 0 ? moment.length : 1) + phase;
    return Centre(around, rest) + amplitude * std::sin(2 * Pi * float(turns - std::floor(turns)));
}

Vec4 SpinCurve::Sample(const ClipMoment& moment, Vec4 rest) const {
    // At 90 degrees a second, 3 s make 270, which becomes -90.
    return rest + float(std::remainder(moment.played * degreesPerSecond, 360));
}

Vec4 FollowCurve::Sample(const ClipMoment& moment, Vec4 rest) const {
    return Centre(around, rest) + number.Get(moment.parameters);
}

TrackCurve ParseTrackCurve(const Value& written, EaseFunction ease) {
    const TrackCurve curve = written.IsMap()
                                 ? ParseMap(written, ease)
                                 : SpreadKeys(written.IsList() ? written.AsList() : Value::List(1, written), ease);
    const auto* keyed = std::get_if<KeyedCurve>(&curve);
    // An empty list or map ends here; `Sample` relies on there being a first and a last key.
    if (keyed && keyed->keys.empty()) throw DataError("a track needs a key");
    return curve;
}

EaseFunction ParseEase(std::string_view name) {
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    if (!ease) throw DataError("unknown ease '{}'", name);
    return Eases::Of(*ease);
}
