/*
 * Implements immutable YAML nodes behind a shared pointer: a copy shares its node, and `With` and
 * `Without` build new maps. `As` picks a `Read` overload, which checks the shape through `Expect`
 * before it converts. `Expect` and `AllowOnly` report through `Fail`, which throws with a node's
 * place. An absent key does not fail at the lookup but yields a missing node, which fails once a
 * value is read from it.
 */
#include "bake/frame/Yaml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/ranges.h>

namespace Bake {
namespace {

// Plain and Quoted are kept apart because quotes decide the type: a plain 12 is a number and can
// also be read as text, a quoted "12" is text only.
enum class Shape { Missing, Plain, Quoted, List, Map };

// The whole text must be a finite number, so "12px", "inf" and "nan" give nothing. `from_chars`
// does not accept a leading plus, which is therefore cut off first.
std::optional<double> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

struct Yaml::Node {
    Shape shape = Shape::Missing;
    Place place;
    std::string text;  ///< Of a missing node, the key that was asked for.
    std::vector<Yaml> items;
    std::vector<Entry> entries;
};

Yaml::Yaml() : Yaml(Node{}) {}
Yaml::Yaml(Node node) : node(std::make_shared<const Node>(std::move(node))) {}

Yaml Yaml::Map(std::vector<Entry> entries, Place place) {
    return Yaml(Node{.shape = Shape::Map, .place = std::move(place), .entries = std::move(entries)});
}

Yaml Yaml::List(std::vector<Yaml> items, Place place) {
    return Yaml(Node{.shape = Shape::List, .place = std::move(place), .items = std::move(items)});
}

Yaml Yaml::Plain(std::string text, Place place) { return Yaml(Node{Shape::Plain, std::move(place), std::move(text)}); }
Yaml Yaml::Quoted(std::string text, Place place) {
    return Yaml(Node{Shape::Quoted, std::move(place), std::move(text)});
}

Yaml::operator bool() const { return node->shape != Shape::Missing; }
bool Yaml::IsMap() const { return node->shape == Shape::Map; }
bool Yaml::IsList() const { return node->shape == Shape::List; }
bool Yaml::IsNull() const { return node->shape == Shape::Plain && node->text == "null"; }
// A plain `null` is not a scalar, so reading it as text fails, while a quoted "null" is ordinary
// text.
bool Yaml::IsScalar() const { return node->shape == Shape::Quoted || (node->shape == Shape::Plain && !IsNull()); }
bool Yaml::IsNumber() const { return node->shape == Shape::Plain && ParseNumber(node->text); }
bool Yaml::IsBoolean() const { return node->shape == Shape::Plain && (node->text == "true" || node->text == "false"); }

Yaml Yaml::operator[](std::string_view key) const {
    for (const auto& [name, value] : Entries()) {
        if (name == key) return value;
    }
    // The missing node takes the place of the node that was asked. In `root["a"]["b"]` with no
    // `a`, the error names `b` and points at `root`.
    return Yaml(Node{Shape::Missing, node->place, std::string(key)});
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
    Expect(IsMap() || IsNull() || !*this, "keys with values");
    static const std::vector<Entry> none;  // A missing key's node does not outlive the expression that asked for it.
    return IsMap() ? node->entries : none;
}

const std::vector<Yaml>& Yaml::Items() const {
    Expect(IsList() || IsNull() || !*this, "a list");
    static const std::vector<Yaml> none;
    return IsList() ? node->items : none;
}

Yaml Yaml::With(const std::string& key, Yaml value) const {
    std::vector<Entry> entries = Entries();
    // A replaced key keeps its position in the order. A missing or null node has no entries, so
    // the result is a map with just this key.
    const auto found = std::ranges::find(entries, key, &Entry::first);
    (found != entries.end() ? *found : entries.emplace_back()) = {key, std::move(value)};
    return Map(std::move(entries), node->place);
}

Yaml Yaml::Without(std::string_view key) const {
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
    return Map(std::move(entries), node->place);
}

void Yaml::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        // The value fails, not the map, so that the error points at the unknown key's own line.
        value.Fail(fmt::format("unknown key '{}'; expected one of {}", key, fmt::join(keys, ", ")));
    }
}

void Yaml::Fail(const std::string& message) const { throw Error(node->place, message); }
const Place& Yaml::GetPlace() const { return node->place; }

void Yaml::Read(bool& value) const {
    Expect(IsBoolean(), "true or false");
    value = node->text == "true";
}

void Yaml::Read(int& value) const {
    const auto number = As<double>();
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. 3.0 passes as 3, and 2.5 is refused.
    Expect(number == std::floor(number) && std::abs(number) <= std::numeric_limits<int>::max(), "a whole number");
    value = static_cast<int>(number);
}

void Yaml::Read(float& value) const { value = static_cast<float>(As<double>()); }

void Yaml::Read(double& value) const {
    Expect(IsNumber(), "a number");
    value = *ParseNumber(node->text);
}

void Yaml::Read(std::string& value) const {
    Expect(IsScalar(), "a text");
    value = node->text;
}

void Yaml::Read(Vec2& value) const { ReadParts(&value.x, 2); }
void Yaml::Read(Vec3& value) const { ReadParts(&value.x, 3); }
void Yaml::Read(Vec4& value) const { ReadParts(&value.x, 4); }

void Yaml::Read(Color& value) const {
    // `FromHex` is tried on scalars only; other shapes become an empty optional, so one `Expect`
    // reports them all.
    const std::optional<Color> color = IsScalar() ? Color::FromHex(node->text) : std::nullopt;
    Expect(color.has_value(), "a colour such as \"FF8A24\" or $tangerine");
    value = *color;
}

// Writes `count` floats from `parts` on, so the vector's members must lie next to each other. The
// number 2 read as a Vec3 gives (2, 2, 2); a list must have exactly `count` items.
void Yaml::ReadParts(float* parts, size_t count) const {
    Expect(IsNumber() || node->items.size() == count, fmt::format("{} numbers", count));
    for (size_t i = 0; i < count; ++i) parts[i] = (IsList() ? node->items[i] : *this).As<float>();
}

// For a missing node `text` is the key, which gives "'width' is missing; expected a number".
// Lists, maps and null have no text worth quoting, so the message then names only what was
// expected.
void Yaml::Expect(bool holds, std::string_view what) const {
    if (holds) return;
    if (!*this) Fail(fmt::format("'{}' is missing; expected {}", node->text, what));
    Fail(IsScalar() ? fmt::format("expected {}, not '{}'", what, node->text) : fmt::format("expected {}", what));
}

// `OneOf` uses the result as an index into its choices, so `words` must be in the same order as
// those. An unknown word throws and never yields an index.
size_t Yaml::IndexIn(const std::vector<std::string_view>& words) const {
    const auto found = std::ranges::find(words, node->text);
    Expect(IsScalar() && found != words.end(), fmt::format("one of {}", fmt::join(words, ", ")));
    return found - words.begin();
}

}  // namespace Bake
