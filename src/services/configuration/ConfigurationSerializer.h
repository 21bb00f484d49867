#pragma once

#include <filesystem>

#include "services/platform/DataStore.h"

namespace Pellimore::Configuration::Local {

/// Reads and writes a `Configuration` element of `Meta` entries.
class ConfigurationSerializer {
public:
    static constexpr const char* DefaultReadPath = "Data/Config/AppConfig";
    static constexpr const char* DefaultWritePath = "Assets/Resources/Data/Config/AppConfig.xml";

    ConfigurationSerializer() = delete;

    /// From content/resources/`path`.xml; empty when there is no such file.
    static DataStore LoadFromResources(const std::string& path);
    /// Empty for a document with another root. Throws `DataError` for a damaged one.
    static DataStore Deserialize(std::string_view document);
    /// Throws when the file cannot be written.
    static void Serialize(const IReadOnlyDataStore& data, const std::filesystem::path& path);
};

}  // namespace Pellimore::Configuration::Local

using Pellimore::Configuration::Local::ConfigurationSerializer;
