/*
 * Builds one state from its written form: tracks, events, clip settings and the conditions for
 * entering and leaving. The constructor sends each key to the reader that knows it, and a key that
 * none accepts is an error. Other states are stored as indices, looked up in the map of the whole
 * layer. The length is settled last, because it can depend on tracks and events.
 */
#include "engine/animation/controller/AnimatorState.h"

#include "engine/animation/controller/Parsing.h"

using Detail::Within;

namespace {

std::size_t IndexOf(std::string_view state, const Value::Map& layer) {
    const auto found = std::ranges::find(layer, state, &Value::Entry::key);
    if (found == layer.end()) throw DataError("unknown state '{}'", state);
    return found - layer.begin();
}

// Lets data give a single item without a list around it.
Value::List OneOrMany(const Value& written) { return written.IsList() ? written.AsList() : Value::List(1, written); }

float Seconds(const Value& written) {
    if (written.AsFloat() <= 0) written.ThrowExpected("more than 0 seconds");
    return written.AsFloat();
}

// "Head.Light.Toggle" becomes the parts "Head" and the call "Light.Toggle". Exactly two dots are
// required, so the first one always ends the parts.
AnimationEvent ParseEvent(float time, const Value& written) {
    if (written.IsMap()) written.AllowKeys({"call", "with"});
    const std::string& address = (written.IsMap() ? written["call"] : written).AsText();
    const std::size_t dot = address.find('.');
    if (std::ranges::count(address, '.') != 2)
        throw DataError("expected Part.Component.Operation, found '{}'", address);

    Value::Map call{{"call", address.substr(dot + 1)}};
    if (written.IsMap() && written.Find("with")) call.push_back({"with", written["with"]});
    return {time, address.substr(0, dot), std::move(call)};
}

}  // namespace

AnimatorState::AnimatorState(const std::string& name, const Value& written, const Value::Map& layer)
    : name(name), id(name) {
    // Read ahead of the loop, because tracks need it even when `ease` is written after them.
    const EaseFunction ease = ParseEase(written.Find("ease") ? written["ease"].AsText() : "InOutSine");
    for (const auto& [key, value] : written.AsMap()) {
        Within(key, [&] {
            // A dot marks a track's address. For other keys the readers are tried in turn, and
            // each returns false for a key it does not know.
            if (key.find('.') != std::string::npos) {
                tracks.emplace_back(key, value, ease);
            } else if (key != "ease" && !ReadClipSetting(key, value) && !ReadTransitionSetting(key, value, layer)) {
                throw DataError("unknown key");
            }
        });
    }
    SettleLength();
}

bool AnimatorState::ReadClipSetting(std::string_view key, const Value& value) {
    // Both keys set the length and the looping, so if a state has both, the later one decides.
    if (key == "loop" || key == "length") {
        length = Seconds(value);
        loops = key == "loop";
    } else if (key == "speed") {
        speed = AnimatorNumber::Parse(value);
    } else if (key == "weight") {
        weight = AnimatorNumber::Parse(value);
    } else if (key == "fade") {
        fade = value.AsFloat();
    } else if (key == "events") {
        ReadEvents(value);
    } else {
        return false;
    }
    return true;
}

bool AnimatorState::ReadTransitionSetting(std::string_view key, const Value& value, const Value::Map& layer) {
    if (key == "while") {
        restsWhile = AnimatorCondition(value.AsText());
    } else if (key == "when") {
        entersWhen = AnimatorCondition(value.AsText());
    } else if (key == "from") {
        for (const Value& source : OneOrMany(value)) sources.push_back(IndexOf(source.AsText(), layer));
    } else if (key == "restart") {
        restarts = value.AsBool();
    } else if (key == "to") {
        for (const auto& [to, text] : value.AsMap())
            exits.push_back({IndexOf(to, layer), AnimatorCondition(text.AsText())});
    } else if (key == "then") {
        // The word "hold" is taken, so a state of that name cannot be the target of `then`.
        holdsAtEnd = value.AsText() == "hold";
        if (!holdsAtEnd) next = IndexOf(value.AsText(), layer);
    } else {
        return false;
    }
    return true;
}

void AnimatorState::ReadEvents(const Value& written) {
    for (const auto& [time, calls] : written.AsMap()) {
        // The time is a map key and therefore text. Events stay in the order written and are not
        // sorted by time.
        for (const Value& call : OneOrMany(calls)) events.push_back(ParseEvent(Detail::ParseNumber(time), call));
    }
}

void AnimatorState::SettleLength() {
    // Zero means that no length was written, since Seconds refuses it. The clip then ends at its
    // last event or key: an event at 1.5 and a last key at 2 give 2. Spread tracks are left out,
    // because they take their times from the length.
    if (length == 0) {
        for (const AnimationEvent& event : events) length = std::max(length, event.time);
        for (const AnimationTrack& track : tracks) {
            if (track.Keyed() && !track.Keyed()->isSpread) length = std::max(length, track.Keyed()->keys.back().time);
        }
    }
    for (AnimationTrack& track : tracks) Within(track.address, [&] { track.FitTo(length); });
    for (const AnimationEvent& event : events) {
        // This also matters when the length was worked out above, as a negative time does not
        // extend it.
        if (event.time < 0 || event.time > length) throw DataError("the event at {} lies outside the clip", event.time);
    }
    // Tests whether a next state was given, not its index, so index 0 counts too.
    if (next && !PlaysOnce()) throw DataError("only a clip that plays once can have a 'then'");
}
