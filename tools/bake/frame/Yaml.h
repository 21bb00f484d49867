#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/frame/Error.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Bake {

/// Gives "#FF8A24" for "tangerine", and nothing for a name that is not in the palette.
using ColorFinder = std::function<std::optional<std::string>(const std::string& name)>;

/// A node of a YAML file that knows where it was written, so that whatever is wrong with it is an `Error` with file
/// and line. It never changes, is cheap to copy and may be shared between threads. An absent key gives a missing node.
class Yaml {
public:
    using Entry = std::pair<std::string, Yaml>;

    /// Resolves anchors, `<<` merges and, given a palette, unquoted `$names`. A key given twice is an error.
    static Yaml Parse(const std::string& text, const std::string& file = "yaml", const ColorFinder& palette = {});
    static Yaml Map(std::vector<Entry> entries, Place place = {});
    static Yaml List(std::vector<Yaml> items, Place place = {});
    /// Read as if written without quotes: it may be a number, a boolean or null.
    static Yaml Plain(std::string text, Place place = {});
    static Yaml Quoted(std::string text, Place place = {});

    /// A missing node.
    Yaml();

    /// False for a missing node only.
    explicit operator bool() const;
    bool IsMap() const;
    bool IsList() const;
    bool IsNull() const;
    bool IsScalar() const;
    bool IsNumber() const;
    bool IsBoolean() const;

    // A missing or null node counts as an empty map and an empty list; any other wrong shape is an error.
    Yaml operator[](std::string_view key) const;
    const std::vector<Entry>& Entries() const;
    const std::vector<Yaml>& Items() const;
    /// A copy of this map with `key` replaced, or added at the end.
    Yaml With(const std::string& key, Yaml value) const;
    Yaml Without(std::string_view key) const;

    /// bool, int, float, double, std::string, Vec2, Vec3, Vec4, Color, or a std::vector of these. One number serves
    /// for all parts of a Vec. A missing node is an error.
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : fallback;
    }
    std::string Or(const char* fallback) const { return Or<std::string>(fallback); }

    /// The value that goes with this node's word: `node.OneOf<Edge>({{"round", Edge::Round}, {"flat", Edge::Flat}})`.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::vector<std::string_view> words;
        for (const auto& choice : choices) words.push_back(choice.first);
        return choices.begin()[IndexIn(words)].second;
    }

    /// Refuses any other key, so that a misspelt one does not pass unnoticed.
    void AllowOnly(const std::vector<std::string_view>& keys) const;
    [[noreturn]] void Fail(const std::string& message) const;
    const Place& GetPlace() const;

private:
    struct Node;
    explicit Yaml(Node node);

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Vec4& value) const;
    void Read(Color& value) const;
    template <class T>
    void Read(std::vector<T>& values) const {
        Expect(IsList(), "a list");
        for (const Yaml& item : Items()) values.push_back(item.As<T>());
    }
    void ReadParts(float* parts, size_t count) const;

    void Expect(bool holds, std::string_view what) const;
    size_t IndexIn(const std::vector<std::string_view>& words) const;

    std::shared_ptr<const Node> node;
};

}  // namespace Bake
