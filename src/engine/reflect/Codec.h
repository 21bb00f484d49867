#pragma once

#include <span>
#include <typeindex>

#include "engine/base/EnumName.h"
#include "engine/reflect/Value.h"

/// Where data is being read: what the object paths in it lead to.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// For data that stands outside any scene, where a path is an error.
    static const ReadContext& None();

    /// What `path` names that passes `test`. Throws `DataError` when there is nothing.
    /// Gives null for a path that can only be followed later, as a template's paths into the scene are.
    virtual Ref<Object> Find(std::string_view path, TypeTest test) const;
};

enum class ValueKind { Bool, Integer, Float, Text, Enum, Vector, Color, Reference, List, Other };

/// Specialise this to let fields, properties and arguments have a new type:
///
///     static constexpr ValueKind Kind;
///     static void Read(const Value& from, T& into, const ReadContext& context);  // Throws DataError.
///     static Value Write(const T& from);
template <class T>
struct Codec;

template <class T>
concept Encodable = requires { Codec<T>::Kind; };

template <Encodable T>
T FromValue(const Value& value, const ReadContext& context = ReadContext::None()) {
    T result{};
    Codec<T>::Read(value, result, context);
    return result;
}

template <Encodable T>
Value ToValue(const T& from) {
    return Codec<T>::Write(from);
}

/// A codec with its type erased.
struct ValueType {
    std::string Name() const;

    std::type_index id;
    ValueKind kind;
    std::span<const Enumerator> enumerators;
    void (*read)(const Value& from, void* into, const ReadContext& context);
    Value (*write)(const void* from);
    /// Checks a value written in data and follows any paths in it.
    Value (*resolve)(const Value& written, const ReadContext& context);
};

template <Encodable T>
const ValueType& ValueTypeOf() {
    static const ValueType type{
        .id = typeid(T),
        .kind = Codec<T>::Kind,
        .enumerators =
            [] {
                if constexpr (std::is_enum_v<T>) return EnumeratorsOf<T>();
                return std::span<const Enumerator>();
            }(),
        .read = [](const Value& from, void* into,
                   const ReadContext& context) { Codec<T>::Read(from, *static_cast<T*>(into), context); },
        .write = [](const void* from) { return Codec<T>::Write(*static_cast<const T*>(from)); },
        .resolve = [](const Value& written,
                      const ReadContext& context) { return ToValue(FromValue<T>(written, context)); },
    };
    return type;
}
