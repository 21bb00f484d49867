/*
 * Reads and writes whole files, digests bytes and makes scratch folders for the rest of the baker.
 * TryReadFile reports failure as an empty optional, which ReadFile turns into an exception.
 * WriteFile goes through a temporary file, and UpdateFile calls it only when the bytes differ.
 */
#include "bake/frame/Files.h"

#include <array>
#include <fstream>
#include <random>

#include <fmt/ranges.h>
#include <openssl/sha.h>

namespace Bake {
namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // Opened at its end, so the position is the size. An empty file gives an empty string, not
    // nullopt.
    std::string bytes(file.tellg(), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string ReadFile(const fs::path& path) {
    std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return *std::move(bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // It lies in the target's own folder because a rename replaces a file in one step only within
    // one file system. The random name keeps writers at work on the same path apart.
    const fs::path partial = path.parent_path() / fmt::format(".{:08x}.partial", std::random_device{}());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, since buffered bytes may fail to reach the disk only now.
    file.close();
    if (!file) {
        fs::remove(partial);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    fs::rename(partial, path);
}

void UpdateFile(const fs::path& path, std::string_view bytes) {
    // A missing file differs from any bytes, even none, so an empty file still gets written.
    if (TryReadFile(path) != bytes) WriteFile(path, bytes);
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits for each byte, leading zeros included: 32 bytes make 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string WithoutExtension(const std::string& path) { return fs::path(path).replace_extension(); }

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
    // Replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error(fmt::format("cannot make {}", pattern));
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Bake
