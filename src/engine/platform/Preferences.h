#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/base/Global.h"

/// Small values kept from run to run, in one file. Changes are written at the end of their frame, or by `Save`.
/// A key holds one value; reading it as another type gives the fallback.
class Preferences : public Global<Preferences> {
public:
    /// A damaged file is renamed and the run starts with no values.
    explicit Preferences(std::filesystem::path file);
    ~Preferences() { SaveChanges(); }

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = "");

    static void SetInt(const std::string& key, int value) { Get().Write(key, value); }
    static void SetFloat(const std::string& key, float value) { Get().Write(key, value); }
    static void SetString(const std::string& key, std::string value) { Get().Write(key, std::move(value)); }

    static bool HasKey(std::string_view key) { return Get().values.contains(key); }
    static void DeleteKey(const std::string& key) { Get().hasChanges |= Get().values.erase(key) > 0; }

    /// A failure is logged, and leaves the file as it was.
    static bool Save();
    /// Tries once for each batch of changes, so that a full disk does not flood the log.
    void SaveChanges();

private:
    using Entry = std::variant<int, float, std::string>;

    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Write(const std::string& key, Entry value);
    bool Load();
    void SetFileAside();

    std::filesystem::path file;
    std::map<std::string, Entry, std::less<>> values;
    bool hasChanges = false;
};
