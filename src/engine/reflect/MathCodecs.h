#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Codec.h"

/// [x, y, z], or one number for all components.
template <glm::length_t Count, class T>
struct Codec<glm::vec<Count, T>> {
    using Vector = glm::vec<Count, T>;
    static constexpr ValueKind Kind = ValueKind::Vector;
    static void Read(const Value& from, Vector& into, const ReadContext&) {
        into = Vector(from.IsNumber() ? Vec4(from.AsFloat()) : from.AsNumbers(Count, Count).values);
    }
    static Value Write(Vector from) { return glm::vec<Count, float>(from); }
};

/// Euler angles in degrees.
template <>
struct Codec<Quat> {
    static constexpr ValueKind Kind = ValueKind::Vector;
    static void Read(const Value& from, Quat& into, const ReadContext&) {
        into = FromEuler(from.AsNumbers(3, 3).values);
    }
    static Value Write(Quat from) { return ToEuler(from); }
};

/// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a] or ["#RRGGBB", a].
template <>
struct Codec<Color> {
    static constexpr ValueKind Kind = ValueKind::Color;
    static void Read(const Value& from, Color& into, const ReadContext&);
    static Value Write(Color from) { return from.ToVec4(); }
};

/// [x, y, width, height].
template <>
struct Codec<Rect> {
    static constexpr ValueKind Kind = ValueKind::Vector;
    static void Read(const Value& from, Rect& into, const ReadContext&);
    static Value Write(Rect from) { return Vec4(from.Min(), from.Size()); }
};

/// {center: [x, y, z], size: [x, y, z]}.
template <>
struct Codec<Bounds> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, Bounds& into, const ReadContext&);
    static Value Write(const Bounds& from) { return Value::Map{{"center", from.Center()}, {"size", from.Size()}}; }
};

/// One number, or a list of keys: [time, value] runs straight to its neighbours; [time, value, slope] and
/// [time, value, slopeIn, slopeOut] bend.
template <>
struct Codec<AnimationCurve> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, AnimationCurve& into, const ReadContext&);
    static Value Write(const AnimationCurve& from);
};
