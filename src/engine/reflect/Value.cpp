/*
 * Implements a value of run-time type on top of one variant. Constructors pick the alternative,
 * and most `As` calls check it through `Expect`, which throws an error quoting what was found.
 * Null is either an empty variant or an object reference that no longer points to anything;
 * `IsNull` covers both, and the list and map accessors then return something empty, so that
 * callers can loop without testing first.
 */
#include "engine/reflect/Value.h"

#include <algorithm>
#include <utility>

// These are defaulted here and not in the class because `Entry` is still incomplete there, and
// copying or destroying a `Map` needs its full definition.
Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(bool flag, Widened) : held(flag) {}
Value::Value(std::int64_t number, Widened) : held(number) {}
Value::Value(double number, Widened) : held(number) {}
Value::Value(std::string text) : held(std::move(text)) {}
Value::Value(List list) : held(std::move(list)) {}
Value::Value(Map map) : held(std::move(map)) {}
Value::Value(Numbers numbers) : held(numbers) {}
Value::Value(Ref<Object> object) : held(object) {}

Value::Value(std::shared_ptr<Object> object) {
    // `IsNull` does not look inside a shared pointer, so a null one is not stored and the value
    // stays empty.
    if (object) held = std::move(object);
}

template <class T>
const T& Value::Expect(std::string_view what) const {
    const T* value = std::get_if<T>(&held);
    if (!value) ThrowExpected(what);
    return *value;
}

void Value::ThrowExpected(std::string_view what) const {
    constexpr std::size_t LongestQuote = 60;
    // Cut short so that a long list or map does not swamp the message.
    throw DataError("expected {}, found {}", what, ToJson().substr(0, LongestQuote));
}

bool Value::IsNull() const {
    const auto* object = std::get_if<Ref<Object>>(&held);
    return object ? !*object : std::holds_alternative<std::monostate>(held);
}

bool Value::AsBool() const { return Expect<bool>("true or false"); }

std::int64_t Value::AsInteger() const {
    // Up to 2^53 a double holds every whole number exactly; beyond it some are skipped.
    constexpr double LargestExact = 1LL << 53;
    const double* number = std::get_if<double>(&held);
    // 3.0 passes and gives 3. 3.5, NaN and infinity fall through to `Expect`, which throws because
    // a double is held.
    if (number && std::abs(*number) <= LargestExact && *number == std::floor(*number)) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>("a whole number");
}

double Value::AsNumber() const { return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number"); }

const std::string& Value::AsText() const { return Expect<std::string>("a text"); }

const Value::List& Value::AsList() const {
    // Static, because the function returns a reference that must outlive the call.
    static const List none;
    return IsNull() ? none : Expect<List>("a list");
}

const Value::Map& Value::AsMap() const {
    static const Map none;
    return IsNull() ? none : Expect<Map>("a map");
}

Value::Numbers Value::AsNumbers(int fewest, int most) const {
    const auto fits = [&](auto count) {
        // The count is an `int` for packed numbers and unsigned for a list, so the `cmp_`
        // functions compare them without sign conversion.
        return std::cmp_greater_equal(count, fewest) && std::cmp_less_equal(count, most);
    };
    if (const auto* numbers = std::get_if<Numbers>(&held); numbers && fits(numbers->count)) return *numbers;
    // Testing `IsList` first also refuses null, which `AsList` would pass off as an empty list.
    if (!IsList() || !fits(AsList().size())) ThrowExpected(fmt::format("a list of {} numbers", most));

    Numbers numbers;
    // `values` has four places, so `most` must not exceed 4. An item that is not a number throws
    // from `AsFloat`.
    for (const Value& item : AsList()) numbers.values[numbers.count++] = item.AsFloat();
    return numbers;
}

Ref<Object> Value::AsObject() const {
    // The shared form is tried first, since `Expect` below accepts only a `Ref`.
    if (const auto shared = AsShared()) return shared.get();
    return IsNull() ? nullptr : Expect<Ref<Object>>("an object");
}

std::shared_ptr<Object> Value::AsShared() const {
    const auto* shared = std::get_if<std::shared_ptr<Object>>(&held);
    return shared ? *shared : nullptr;
}

const Value* Value::Find(std::string_view key) const {
    const Map& map = AsMap();
    // A linear search in written order, so the first of two equal keys is found.
    const auto found = std::ranges::find(map, key, &Entry::key);
    return found == map.end() ? nullptr : &found->value;
}

const Value& Value::operator[](std::string_view key) const {
    // Lets lookups be chained through absent keys. A key holding null looks the same as a missing
    // one; `Find` tells them apart.
    static const Value missing;
    const Value* found = Find(key);
    return found ? *found : missing;
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : AsMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) throw DataError("unknown key '{}'", entry.key);
    }
}

std::string Value::ToString() const {
    // A destroyed object has no name to ask for, so it goes to `ToJson` instead.
    if (IsObject() && !IsNull()) return AsObject()->DebugName();
    return IsText() ? AsText() : ToJson();
}
