#pragma once

#include <filesystem>

#include "engine/assets/ContentFiles.h"

/// A folder of baked files whose scenes and templates lose every component that does not bear on their looks, and whose
/// clips lose their tracks on those components, so that anything can be shown without the game round it.
class LooksOnlyFiles final : public IFileSource {
public:
    explicit LooksOnlyFiles(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool Contains(const std::string& path) const override { return std::filesystem::is_regular_file(folder / path); }
    std::string Read(const std::string& path) const override;
    std::vector<std::string> Paths() const override;

private:
    std::filesystem::path folder;
};
