/*
 * Defines how the basic types are read from a Value and written back. The compiler picks a Codec
 * specialisation by type, and FromValue, ToValue and ValueTypeOf all go through it. Enumerations
 * and references hand their work to plain functions in Detail, which get what they need to know
 * about the type as arguments.
 */
#pragma once

#include <utility>

#include "engine/base/TypeName.h"
#include "engine/reflect/Codec.h"

// Passes the value through unchanged, for members that take whatever the data holds.
template <>
struct Codec<Value> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, Value& into, const ReadContext&) { into = from; }
    static Value Write(const Value& from) { return from; }
};

// bool is an integral type too, but this full specialisation takes precedence over the one for
// integers.
template <>
struct Codec<bool> {
    static constexpr ValueKind Kind = ValueKind::Bool;
    static void Read(const Value& from, bool& into, const ReadContext&) { into = from.AsBool(); }
    static Value Write(bool from) { return from; }
};

template <std::integral T>
struct Codec<T> {
    static constexpr ValueKind Kind = ValueKind::Integer;
    static void Read(const Value& from, T& into, const ReadContext&) {
        // Checked before the cast, which would wrap silently: 300 read into an 8-bit unsigned
        // integer would become 44. When this throws, the target is still untouched.
        if (!std::in_range<T>(from.AsInteger())) from.ThrowExpected("a number within range");
        into = static_cast<T>(from.AsInteger());
    }
    static Value Write(T from) { return from; }
};

template <std::floating_point T>
struct Codec<T> {
    static constexpr ValueKind Kind = ValueKind::Float;
    static void Read(const Value& from, T& into, const ReadContext&) { into = static_cast<T>(from.AsNumber()); }
    static Value Write(T from) { return from; }
};

/// A number is taken as its digits, and null as the empty text.
template <>
struct Codec<std::string> {
    static constexpr ValueKind Kind = ValueKind::Text;
    static void Read(const Value& from, std::string& into, const ReadContext&);
    static Value Write(const std::string& from) { return from; }
};

namespace Detail {
// These are not templates, so one compiled body serves every enumeration or object type.
int ReadEnum(const Value& from, std::span<const Enumerator> enumerators);
Value WriteEnum(int from, std::span<const Enumerator> enumerators);
Ref<Object> ReadReference(const Value& from, const ReadContext& context, TypeTest test, const std::type_info& type);
}  // namespace Detail

/// A name, a number, or a list of flags to combine.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static constexpr ValueKind Kind = ValueKind::Enum;
    static void Read(const Value& from, T& into, const ReadContext&) {
        into = static_cast<T>(Detail::ReadEnum(from, EnumeratorsOf<T>()));
    }
    // The value travels as an int in both directions, so enumerators have to fit into one.
    static Value Write(T from) { return Detail::WriteEnum(static_cast<int>(from), EnumeratorsOf<T>()); }
};

/// An object's path; see engine/scene/ObjectPath.h.
template <class T>
struct Codec<Ref<T>> {
    static constexpr ValueKind Kind = ValueKind::Reference;
    static void Read(const Value& from, Ref<T>& into, const ReadContext& context) {
        // The type test and the type's identity stand in for T inside ReadReference; the result is
        // turned back into a Ref to T here.
        into = Detail::ReadReference(from, context, IsA<T>, typeid(T)).template As<T>();
    }
    // Writes the object itself and not its path; ReadReference accepts both forms.
    static Value Write(Ref<T> from) { return Value(from.template As<Object>()); }
};
