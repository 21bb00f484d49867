/*
 * Gives each layer name a bit position and keeps, for each layer, a mask of those it collides
 * with. Define() builds the names before the masks, since reading a mask looks its names up.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/assets/ContentFiles.h"

Layer Layer::Named(std::string_view name) {
    const auto& names = Layers::Get().Names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw DataError("unknown layer '{}'", name);
    return {static_cast<std::uint8_t>(found - names.begin())};
}

const std::string& Layer::Name() const { return Layers::Get().Names().at(index); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

Layers::Layers() {
    const std::string path = "settings/layers.json";
    const ContentFiles& files = ContentFiles::Get();
    Define(files.Contains(path) ? files.ReadJson(path) : Value(Value::Map{{"Default", "Default"}}));
}

void Layers::Define(const Value& table) {
    // Put in first so that "Default" is 0 and "UI" is 1, whatever the table's order.
    names = {"Default", "UI"};
    for (const auto& entry : table.AsMap()) {
        if (std::ranges::find(names, entry.key) == names.end()) names.push_back(entry.key);
    }
    // Must come before the masks: index 32 would have neither a bit nor a slot in `collisions`.
    if (names.size() > MostLayers) throw DataError("more than {} layers", MostLayers);

    collisions = {};
    for (const auto& [name, others] : table.AsMap()) {
        const Layer layer = Layer::Named(name);
        const auto mask = FromValue<LayerMask>(others);
        // Added to rather than assigned, because an earlier entry may already have mirrored a pair
        // into this mask.
        collisions[layer.index].bits |= mask.bits;
        for (Layer other; other.index < MostLayers; ++other.index) {
            // Makes the pair mutual: if layer 2 lists layer 0, collisions[2] gains 1 and
            // collisions[0] gains 4.
            if (mask.Contains(other)) collisions[other.index].bits |= LayerMask::Of(layer).bits;
        }
    }
}

void Codec<LayerMask>::Read(const Value& from, LayerMask& into, const ReadContext&) {
    if (from.IsText()) {
        into = from.AsText() == "Everything" ? LayerMask::Everything() : LayerMask::Of(Layer::Named(from.AsText()));
    } else if (from.IsMap()) {
        from.AllowKeys({"except"});
        // The complement covers unnamed bits too: all except "UI" is 0xFFFFFFFD.
        into = ~FromValue<LayerMask>(from["except"]);
    } else {
        into = {};
        // Entries are read by this same codec, so a list may hold any of the forms. An empty list
        // gives an empty mask.
        for (const Value& name : from.AsList()) into = into | FromValue<LayerMask>(name);
    }
}

Value Codec<LayerMask>::Write(LayerMask from) {
    if (from == LayerMask::Everything()) return "Everything";
    Value::List names;
    for (const std::string& name : Layers::Get().Names()) {
        if (from.Contains(Layer::Named(name))) names.emplace_back(name);
    }
    return names;
}
