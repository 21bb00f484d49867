/*
 * Reads colours, rectangles, bounds and animation curves from data, and writes curves back. Plain
 * groups of numbers go through `AsNumbers`, which checks how many there are, while text, mixed
 * lists and maps are told apart here.
 */
#include "engine/reflect/MathCodecs.h"

#include <algorithm>

namespace {

Color ReadHex(const Value& from) {
    const std::optional<Color> color = Color::FromHex(from.AsText());
    if (!color) from.ThrowExpected("a colour");
    return *color;
}

}  // namespace

void Codec<Color>::Read(const Value& from, Color& into, const ReadContext&) {
    if (from.IsText()) {
        into = ReadHex(from);
    } else if (from.IsList() && from.AsList().size() == 2) {
        // A two-item list must be caught here, because the numeric branch below takes three or
        // four numbers and would refuse it.
        into = ReadHex(from.AsList()[0]).WithAlpha(from.AsList()[1].AsFloat());
    } else {
        const auto [channels, count] = from.AsNumbers(3, 4);
        into = {channels.r, channels.g, channels.b, count == 4 ? channels.a : 1};
    }
}

void Codec<Rect>::Read(const Value& from, Rect& into, const ReadContext&) {
    const Vec4 numbers = from.AsNumbers(4, 4).values;
    into = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Bounds>::Read(const Value& from, Bounds& into, const ReadContext&) {
    from.AllowKeys({"center", "size"});
    const Vec3 center = from.Find("center") ? FromValue<Vec3>(from["center"]) : Vec3();
    // `center` may be left out, but `size` may not: a missing key gives a null value, which the
    // vector codec refuses.
    into = Bounds::FromCenter(center, FromValue<Vec3>(from["size"]));
}

void Codec<AnimationCurve>::Read(const Value& from, AnimationCurve& into, const ReadContext&) {
    into = {};
    if (from.IsNumber()) return into.AddKey({0, from.AsFloat()});

    // Indices of the keys given without a slope. They are straightened after the loop, since a
    // key's next neighbour does not exist yet when the key is added.
    std::vector<std::size_t> straightKeys;
    for (const Value& item : from.AsList()) {
        const auto [key, count] = item.AsNumbers(2, 4);
        // Equal times pass, so two keys may share a moment; only going back in time is refused.
        if (!into.Keys().empty() && key[0] < into.Keys().back().time) from.ThrowExpected("keys in order of time");
        if (count == 2) straightKeys.push_back(into.Keys().size());
        // With three numbers the slope serves both sides: [0, 1, 2] gives 2 in and 2 out, while
        // [0, 1, 2, 3] gives 2 in and 3 out.
        into.AddKey({key[0], key[1], key[2], key[count == 4 ? 3 : 2]});
    }
    for (const std::size_t index : straightKeys) into.StraightenTangents(index);
}

Value Codec<AnimationCurve>::Write(const AnimationCurve& from) {
    Value::List keys;
    // All four numbers are written, so a key read as [time, value] comes back with its computed
    // slopes spelled out.
    for (const Keyframe& key : from.Keys()) keys.emplace_back(Vec4(key.time, key.value, key.inTangent, key.outTangent));
    return keys;
}
