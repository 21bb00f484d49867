#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/DataError.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

/// A value whose type is known only at run time: what data files hold, and how reflection passes things about.
/// The `As` calls throw `DataError` when it holds something else.
class Value {
public:
    struct Entry;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;  ///< In the order written.

    /// Up to four numbers, held without allocating.
    struct Numbers {
        Vec4 values;
        int count = 0;
    };

    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : Value(Widen(number), Widened{}) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(Numbers numbers);
    Value(Vec2 vector) : Value(Numbers{{vector, 0, 0}, 2}) {}
    Value(Vec3 vector) : Value(Numbers{{vector, 0}, 3}) {}
    Value(Vec4 vector) : Value(Numbers{vector, 4}) {}
    explicit Value(Ref<Object> object);
    /// Keeps the object alive, as assets need.
    explicit Value(std::shared_ptr<Object> object);

    static Value FromJson(std::string_view json);
    /// Objects appear by name.
    std::string ToJson(bool indented = false) const;
    /// As JSON, except that a text has no quotes.
    std::string ToString() const;

    /// Also true for an object that has been destroyed.
    bool IsNull() const;
    bool IsBool() const { return std::holds_alternative<bool>(held); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(held); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(held); }
    bool IsText() const { return std::holds_alternative<std::string>(held); }
    bool IsList() const { return std::holds_alternative<List>(held); }
    bool IsMap() const { return std::holds_alternative<Map>(held); }
    bool IsNumbers() const { return std::holds_alternative<Numbers>(held); }
    bool IsObject() const { return std::holds_alternative<Ref<Object>>(held) || AsShared() != nullptr; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsText() const;
    /// Null counts as an empty list or map.
    const List& AsList() const;
    const Map& AsMap() const;
    /// From a vector or a list of `fewest` to `most` numbers.
    Numbers AsNumbers(int fewest, int most) const;
    Ref<Object> AsObject() const;
    /// Null unless the value keeps an object alive.
    std::shared_ptr<Object> AsShared() const;

    /// A map's value for `key`, if it has one.
    const Value* Find(std::string_view key) const;
    /// The same, with a null value standing in for a missing one.
    const Value& operator[](std::string_view key) const;
    /// Throws when a map has any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void ThrowExpected(std::string_view what) const;

private:
    struct Widened {};

    static bool Widen(bool flag) { return flag; }
    static std::int64_t Widen(std::integral auto number) { return static_cast<std::int64_t>(number); }
    static double Widen(std::floating_point auto number) { return number; }

    Value(bool flag, Widened);
    Value(std::int64_t number, Widened);
    Value(double number, Widened);

    template <class T>
    const T& Expect(std::string_view what) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, Numbers, Ref<Object>,
                 std::shared_ptr<Object>>
        held;
};

struct Value::Entry {
    std::string key;
    Value value;
};
