/*
 * Converts standard containers, optionals and shared pointers to and from `Value` by handing each
 * element to the codec of its own type, so nested containers need no code of their own. Vectors
 * and arrays share one writer but read differently: a vector is built aside and takes any length,
 * an array is filled in place and takes just one. The read context goes down to elements and
 * mapped values, but not to map keys.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/reflect/BasicCodecs.h"

namespace Detail {

template <class Range>
Value WriteList(const Range& items) {
    Value::List list;
    for (const auto& item : items) list.push_back(ToValue<typename Range::value_type>(item));
    return list;
}

}  // namespace Detail

template <class T>
struct Codec<std::vector<T>> {
    static constexpr ValueKind Kind = ValueKind::List;
    static void Read(const Value& from, std::vector<T>& into, const ReadContext& context) {
        // Built aside, so that an element that fails to read leaves `into` as it was. A null value
        // gives an empty vector, since `AsList` treats null as an empty list.
        std::vector<T> items;
        items.reserve(from.AsList().size());
        for (const Value& item : from.AsList()) items.push_back(FromValue<T>(item, context));
        into = std::move(items);
    }
    static Value Write(const std::vector<T>& from) { return Detail::WriteList(from); }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static constexpr ValueKind Kind = ValueKind::List;
    static void Read(const Value& from, std::array<T, Count>& into, const ReadContext& context) {
        // Checked before anything is written. Null counts as length 0, so it is refused unless
        // `Count` is 0.
        if (from.AsList().size() != Count) from.ThrowExpected(fmt::format("a list of {}", Count));
        // Reading in place lets a struct element keep the fields that its map does not name. If
        // element 2 fails, elements 0 and 1 have already changed.
        for (std::size_t i = 0; i < Count; ++i) Codec<T>::Read(from.AsList()[i], into[i], context);
    }
    static Value Write(const std::array<T, Count>& from) { return Detail::WriteList(from); }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, std::optional<T>& into, const ReadContext& context) {
        into = from.IsNull() ? std::nullopt : std::optional(FromValue<T>(from, context));
    }
    static Value Write(const std::optional<T>& from) { return from ? ToValue(*from) : Value(); }
};

/// Keyed by text, enumeration or whole number.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, std::map<Key, T, Order>& into, const ReadContext& context) {
        // Old entries go first, so a failure part-way leaves just the entries read up to then.
        into.clear();
        for (const auto& [key, item] : from.AsMap()) {
            // Keys are always text in a `Value::Map`, so for a whole-number key the text "12" is
            // parsed to the number 12 before its codec sees it. Of two equal keys the first stays,
            // as `emplace` does not overwrite.
            into.emplace(FromValue<Key>(std::integral<Key> ? Value::FromJson(key) : key), FromValue<T>(item, context));
        }
    }
    static Value Write(const std::map<Key, T, Order>& from) {
        Value::Map map;
        // `ToString` leaves a text key without quotes and turns the number 12 into "12", the form
        // that `Read` parses back.
        for (const auto& [key, item] : from) map.push_back({ToValue(key).ToString(), ToValue(item)});
        return map;
    }
};

/// Something that several holders share, such as a list; it reads and writes as the thing itself.
template <Encodable T>
struct Codec<std::shared_ptr<T>> {
    static constexpr ValueKind Kind = Codec<T>::Kind;
    static void Read(const Value& from, std::shared_ptr<T>& into, const ReadContext& context) {
        // Makes a new object rather than changing the old one, so other holders of the old pointer
        // keep what they had.
        into = std::make_shared<T>(FromValue<T>(from, context));
    }
    static Value Write(const std::shared_ptr<T>& from) { return from ? ToValue(*from) : Value(); }
};
