/*
 * Turns one written track into a target and a curve. The address says which parts and which
 * property or component field to change, and the curve says how. The constructor parses both and
 * rejects combinations that cannot work. FitTo comes later, when the state knows its length, and
 * Sample then reads the curve during play.
 */
#include "engine/animation/controller/AnimationTrack.h"

#include "engine/animation/controller/Parsing.h"

namespace {

int AxisNamed(std::string_view name) {
    if (name != "x" && name != "y" && name != "z") throw DataError("expected x, y or z, found '{}'", name);
    // The letters follow one another, so x, y and z give 0, 1 and 2.
    return name[0] - 'x';
}

}  // namespace

AnimationTrack::Property AnimationTrack::PropertyNamed(std::string_view name) {
    if (name == "position") return Property::Position;
    if (name == "rotation") return Property::Rotation;
    if (name == "scale") return Property::Scale;
    return name == "active" ? Property::Active : Property::Field;
}

AnimationTrack::AnimationTrack(std::string address, const Value& written, EaseFunction ease)
    : address(std::move(address)), curve(ParseTrackCurve(written, ease)) {
    // This has to come before the checks, which depend on `property` and `axis`. It reads the
    // member, as the parameter of the same name has been moved from.
    ParseAddress();
    if (Keyed()) {
        for (const AnimationKey& key : Keyed()->keys) CheckKey(key.value);
    } else if (property == Property::Active) {
        throw DataError("needs keys");
    } else if (axis == AllAxes && (property == Property::Position || property == Property::Rotation)) {
        throw DataError("needs an axis");
    }
}

Vec4 AnimationTrack::Sample(const ClipMoment& moment, Vec4 rest) const {
    return std::visit([&](const auto& shape) { return shape.Sample(moment, rest); }, curve);
}

void AnimationTrack::FitTo(float length) {
    auto* keyed = std::get_if<KeyedCurve>(&curve);
    // Spread keys are stretched first, so the check below looks at the times they end up with.
    if (keyed && keyed->isSpread) keyed->StretchTo(length);
    if (keyed && keyed->keys.back().time > length) throw DataError("a key lies after the clip's end");
}

void AnimationTrack::ParseAddress() {
    // AnimatorState makes tracks only from keys that contain a dot, so there are at least two
    // words.
    const auto words = Detail::SplitTrimmed(address, ".");
    parts = words.at(0);
    property = PropertyNamed(words.at(1));
    // "Head.active" must stop at two words, "Head.rotation" may add an axis, and a field needs all
    // three, as in "Head.Light.range".
    if (words.size() > (property == Property::Active ? 2 : 3) || (property == Property::Field && words.size() < 3)) {
        throw DataError("expected position, rotation, scale, active or Component.field");
    }
    if (property == Property::Field) {
        component = words[1];
        field = words[2];
    } else if (words.size() == 3) {
        axis = AxisNamed(words[2]);
    }
}

// A field's keys are checked against its type once the animator has found it.
void AnimationTrack::CheckKey(const Value& value) const {
    if (property == Property::Field) return;
    if (property == Property::Active) {
        value.AsBool();
    } else if (axis != AllAxes) {
        value.AsNumber();
    } else if (property != Property::Scale || !value.IsNumber()) {
        value.AsNumbers(3, 3);
    }
}
