/*
 * Turns yaml-cpp's node tree into `Yaml` nodes. `Parse` loads the text, and `Converter` walks down
 * from the root, giving each node its file and line and resolving merges and palette names on the
 * way. Aliases are simply followed, so a depth limit ends the walk where an anchor contains
 * itself. Errors of yaml-cpp are rethrown as `Error`, so callers see one kind for bad YAML.
 */
#include <algorithm>

#include <yaml-cpp/yaml.h>

#include "bake/frame/Yaml.h"

namespace Bake {
namespace {

/// Only an alias inside its own anchor goes deeper.
constexpr int MaxDepth = 200;

bool Has(const std::vector<Yaml::Entry>& entries, const std::string& key) {
    return std::ranges::find(entries, key, &Yaml::Entry::first) != entries.end();
}

/// Adds the entries of a `<<` key's map or maps. Those already there win.
void MergeInto(std::vector<Yaml::Entry>& entries, const Yaml& merged) {
    if (merged.IsList()) {
        // Maps are merged in list order and present keys win, so of two maps in the list that
        // share a key, the earlier one counts.
        for (const Yaml& map : merged.Items()) MergeInto(entries, map);
        return;
    }
    for (const Yaml::Entry& entry : merged.Entries()) {
        if (!Has(entries, entry.first)) entries.push_back(entry);
    }
}

struct Converter {
    Yaml Convert(const YAML::Node& node, const Place& place, int depth) const {
        if (depth > MaxDepth) throw Error(place, "an anchor contains itself");
        if (node.IsMap()) return ConvertMap(node, place, depth);
        if (node.IsSequence()) return ConvertList(node, place, depth);
        if (node.IsScalar()) return ConvertScalar(node, place);
        // What is left is null or undefined, such as the value of `key:` with nothing after it.
        return Yaml::Plain("null", place);
    }

    Yaml ConvertMap(const YAML::Node& node, const Place& place, int depth) const {
        std::vector<Yaml::Entry> entries;
        for (const auto& pair : node) {
            const Place keyPlace = PlaceOf(pair.first);
            if (!pair.first.IsScalar()) throw Error(keyPlace, "a key must be a text");
            const std::string& key = pair.first.Scalar();
            if (Has(entries, key)) throw Error(keyPlace, fmt::format("'{}' is given twice", key));
            // The value gets its key's place, not its own, so a block that starts a line lower is
            // still reported at its key.
            entries.emplace_back(key, Convert(pair.second, keyPlace, depth + 1));
        }
        // `entries` is copied here, since the merge below still needs it.
        Yaml map = Yaml::Map(entries, place);
        if (!map["<<"]) return map;
        // The map's own keys are already in `entries` and so win over merged ones. The merged maps
        // went through `Convert` themselves, so their own `<<` keys are resolved by now.
        MergeInto(entries, map["<<"]);
        return Yaml::Map(std::move(entries), place).Without("<<");
    }

    Yaml ConvertList(const YAML::Node& node, const Place& place, int depth) const {
        std::vector<Yaml> items;
        for (const YAML::Node& item : node) items.push_back(Convert(item, PlaceOf(item), depth + 1));
        return Yaml::List(std::move(items), place);
    }

    Yaml ConvertScalar(const YAML::Node& node, const Place& place) const {
        const std::string& text = node.Scalar();
        // yaml-cpp tags an untagged plain scalar "?". Quoted scalars and those with an explicit
        // tag carry another tag and are taken as text.
        if (node.Tag() != "?") return Yaml::Quoted(text, place);
        if (!palette || !text.starts_with('$')) return Yaml::Plain(text, place);
        const std::optional<std::string> color = palette(text.substr(1));
        if (!color) throw Error(place, fmt::format("the palette has no colour {}", text));
        // The colour is returned as quoted, so that it stays a text whatever its digits are.
        return Yaml::Quoted(*color, place);
    }

    // yaml-cpp counts lines from 0, editors from 1.
    Place PlaceOf(const YAML::Node& node) const { return {file, node.Mark().line + 1}; }

    // Both are references to the arguments of `Parse`, so a converter must not outlive that call.
    const std::string& file;
    const ColorFinder& palette;
};

}  // namespace

Yaml Yaml::Parse(const std::string& text, const std::string& file, const ColorFinder& palette) {
    try {
        const YAML::Node root = YAML::Load(text);
        const Converter converter{file, palette};
        return converter.Convert(root, converter.PlaceOf(root), 0);
    } catch (const YAML::Exception& exception) {
        throw Error({file, exception.mark.line + 1}, exception.msg);
    }
}

}  // namespace Bake
