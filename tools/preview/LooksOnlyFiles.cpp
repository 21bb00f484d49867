#include "preview/LooksOnlyFiles.h"

#include <algorithm>

#include "engine/platform/Files.h"

namespace {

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
        if (key == "objects" || key == "children") value = Strip(value);
        if (key != "components" && key != "presets") continue;
        Value::Map components = value.AsMap();
        std::erase_if(components, [](const Value::Entry& entry) { return !BearsOnLooks(entry.key); });
        value = std::move(components);
    }
    return object;
}

}  // namespace

std::string LooksOnlyFiles::Read(const std::string& path) const {
    std::optional<std::string> bytes = Files::Read(folder / path);
    if (!bytes) throw DataError("cannot read {}", path);
    const bool holdsObjects = path.starts_with("scenes/") || path.starts_with("templates/");
    return holdsObjects ? Strip(Value::FromJson(*bytes)).ToJson() : std::move(*bytes);
}

std::vector<std::string> LooksOnlyFiles::Paths() const {
    std::vector<std::string> paths;
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    return paths;
}
