#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct zip;

/// An open ZIP archive. Entries are only ever read into memory, so none can reach outside it.
class ZipPack {
public:
    // These throw `DataError` for what is missing or damaged.
    explicit ZipPack(const std::filesystem::path& file);
    std::string Read(const std::string& path) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive;
};
