/*
 * Holds typed values in memory and mirrors them in one JSON file. The constructor loads that file,
 * changes set hasChanges, and SaveChanges passes a changed state to Save, which rewrites the whole
 * file. The JSON type decides the type on loading: 3 comes back as an int and 3.0 as a float.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool IsOnDisk(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

Preferences::Preferences(fs::path path) : file(std::move(path)) {
    // A missing file is an ordinary first run and not damage.
    if (!IsOnDisk(file) || Load()) return;
    // Load may have stored some entries before it met one it rejects.
    values.clear();
    SetFileAside();
}

template <class T>
T Preferences::Read(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get().Read(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get().Read(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return Get().Read(key, std::move(fallback));
}

void Preferences::Write(const std::string& key, Entry value) {
    // Setting an equal value causes no write to the disk. The type counts too: a float 1 over an
    // int 1 is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    hasChanges = true;
}

bool Preferences::Save() {
    Preferences& self = Get();
    // Not set again on failure: the values stay in memory and go out when a later change, or a
    // direct call, saves them.
    self.hasChanges = false;
    json document = json::object();
    for (const auto& [key, entry] : self.values) {
        document[key] = std::visit([](const auto& value) { return json(value); }, entry);
    }
    // The replace handler turns invalid UTF-8 into U+FFFD, where the default one would throw.
    if (Files::WriteAtomically(self.file, document.dump(2, ' ', false, json::error_handler_t::replace))) return true;
    Log::Error("Cannot save the preferences to {}", self.file.string());
    return false;
}

void Preferences::SaveChanges() {
    if (hasChanges) Save();
}

bool Preferences::Load() {
    // With exceptions turned off, malformed text parses to a discarded value, which the next line
    // rejects along with arrays and bare numbers.
    const json document = json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (!value.is_null()) {  // Null is how a float that is not finite was written.
            return false;
        }
    }
    return true;
}

void Preferences::SetFileAside() {
    fs::path aside;
    // The empty path forces a first pass. If ".damaged-1" is taken, the loop goes on to
    // ".damaged-2", so files set aside earlier are kept.
    for (int number = 1; aside.empty() || IsOnDisk(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    Log::Warning("The preferences in {} are damaged; {}", file.string(),
                 error ? "they cannot be moved: " + error.message() : "they are kept as " + aside.string());
}
