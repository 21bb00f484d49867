/*
 * Serves a folder of content files and filters some of them as they are read; nothing on disk
 * changes. Read chooses by the front of the path: scenes and templates go through Strip, which
 * drops components, animations go through StripTracks, which drops the tracks and events that
 * address such components, and the rest comes back byte for byte. BearsOnLooks decides for both,
 * so a component and its tracks stay or go together.
 */
#include "preview/LooksOnlyFiles.h"

#include <algorithm>
#include <functional>

#include "engine/animation/controller/AnimationTrack.h"
#include "engine/platform/Files.h"

namespace {

// Judges the type in front of any `#`, so `Lamp#2` counts as `Lamp`. A type that is neither listed
// nor ends in `Renderer` is dropped, so a new visual component must be added here to show in
// previews.
bool BearsOnLooks(std::string_view key) {
    constexpr std::array Others{"Animator", "Atmosphere", "Halo", "Lamp", "ParticleSystem", "ShadowPatch"};
    constexpr std::array Interface{"Canvas",     "CanvasGroup", "CanvasScaler",   "ColumnLayout",
                                   "FillMarker", "GridLayout",  "Image",          "Label",
                                   "LayoutItem", "RawImage",    "RectMask",       "RectTransform",
                                   "RichLabel",  "RowLayout",   "SafeAreaFitter", "SizeFitter"};
    const std::string_view type = key.substr(0, key.find('#'));
    return type.ends_with("Renderer") || std::ranges::count(Others, type) > 0 ||
           std::ranges::count(Interface, type) > 0;
}

Value Strip(const Value& data) {
    if (data.IsList()) {
        Value::List objects;
        std::ranges::transform(data.AsList(), std::back_inserter(objects), Strip);
        return objects;
    }
    Value::Map object = data.AsMap();
    for (auto& [key, value] : object) {
        // Objects nest to any depth, so these two keys lead back into Strip, while presets are
        // filtered by type just as components are.
        if (key == "objects" || key == "children") value = Strip(value);
        if (key != "components" && key != "presets") continue;
        Value::Map components = value.AsMap();
        std::erase_if(components, [](const Value::Entry& entry) { return !BearsOnLooks(entry.key); });
        value = std::move(components);
    }
    return object;
}

/// Whether `Parts.Component.member`, a clip's track of a field or one of its events, names a component that has been
/// taken away. Addresses with fewer dots are the clip's settings, a transform's tracks or the times of keys.
bool NamesLostComponent(std::string_view address) {
    const size_t first = address.find('.');
    const size_t second = first == address.npos ? address.npos : address.find('.', first + 1);
    // Exactly two dots are wanted. In `Body.Mover.speed` they stand at 4 and 10, which leaves
    // `Mover` as the component.
    if (second == address.npos || address.find('.', second + 1) != address.npos) return false;
    const std::string_view component = address.substr(first + 1, second - first - 1);
    // A transform's property can stand in the middle too, and must not be taken for a component
    // that is not on the list.
    const bool ofTransform = AnimationTrack::PropertyNamed(component) != AnimationTrack::Property::Field;
    return !ofTransform && !BearsOnLooks(component);
}

/// An event is `Part.Component.Operation`, or a map of it as `call` and its argument.
bool CallsLostComponent(const Value& call) {
    const Value& address = call.IsMap() ? call["call"] : call;
    return address.IsText() && NamesLostComponent(address.AsText());
}

Value StripEvents(const Value& events) {
    Value::Map times;
    for (const auto& [time, calls] : events.AsMap()) {
        Value::List kept;
        if (calls.IsList())
            std::ranges::copy_if(calls.AsList(), std::back_inserter(kept), std::not_fn(CallsLostComponent));
        // A single call need not stand in a list; if kept, it comes out as a list of one. A time
        // with no calls left is dropped.
        if (!calls.IsList() && !CallsLostComponent(calls)) kept.push_back(calls);
        if (!kept.empty()) times.push_back({time, std::move(kept)});
    }
    return times;
}

Value StripTracks(const Value& data) {
    if (data.IsList()) {
        Value::List items;
        std::ranges::transform(data.AsList(), std::back_inserter(items), StripTracks);
        return items;
    }
    if (!data.IsMap()) return data;
    Value::Map entries = data.AsMap();
    // Done before the descent, so nothing below a lost track is visited.
    std::erase_if(entries, [](const Value::Entry& entry) { return NamesLostComponent(entry.key); });
    // Events are keyed by time and hold their addresses in the values, so the test on keys above
    // would miss them.
    for (auto& [key, value] : entries)
        value = key == "events" && value.IsMap() ? StripEvents(value) : StripTracks(value);
    return entries;
}

}  // namespace

std::string LooksOnlyFiles::Read(const std::string& path) const {
    std::optional<std::string> bytes = Files::Read(folder / path);
    if (!bytes) throw DataError("cannot read {}", path);
    const bool holdsObjects = path.starts_with("scenes/") || path.starts_with("templates/");
    if (holdsObjects) return Strip(Value::FromJson(*bytes)).ToJson();
    return path.starts_with("animation/") ? StripTracks(Value::FromJson(*bytes)).ToJson() : std::move(*bytes);
}

std::vector<std::string> LooksOnlyFiles::Paths() const {
    std::vector<std::string> paths;
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception, so a source may name a folder that does not exist.
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    return paths;
}
