/*
 * Reads whole files, replaces them by way of a draft, and makes temporary folders. WriteAtomically
 * locks the folder, writes and flushes the draft, renames it over the target and flushes the
 * folder, in that order. Descriptor closes its file on every way out, which also ends the lock.
 */
#include "engine/platform/Files.h"

#include <array>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor, and the lock that goes with it, from living on in programs
    // the game starts.
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    /// Until this descriptor is closed.
    void Lock() const { flock(number, LOCK_EX); }
    bool FlushToDisk() const { return fsync(number) == 0; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take fewer bytes than offered. The rest goes round again, as does a
            // call that a signal interrupted (EINTR).
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int number;  ///< Negative when opening failed, which makes every call fail too.
};

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, 65536> block{};
    while (file) {
        file.read(block.data(), block.size());
        bytes.append(block.data(), file.gcount());
    }
    // Reading past the end sets eofbit, so a complete read ends here with it, even for an empty
    // file. A file that did not open skips the loop without it.
    return file.eof() ? std::optional(std::move(bytes)) : std::nullopt;
}

bool Files::WriteAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    // Made absolute first, because a bare file name has an empty parent path, which cannot be
    // opened as a folder.
    const fs::path folderPath = fs::absolute(path, ignored).parent_path();
    fs::create_directories(folderPath, ignored);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.Lock();  // Two running copies of the game must not share the draft.

    // The draft lies beside the target because rename cannot cross from one filesystem to another.
    const fs::path draftPath = fs::path(path) += ".new";
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (!draft.Write(bytes) || !draft.FlushToDisk() || rename(draftPath.c_str(), path.c_str()) != 0) {
        unlink(draftPath.c_str());
        return false;
    }
    // The new name is part of the folder's data, which flushing the draft does not cover.
    folder.FlushToDisk();
    return true;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "cindergrove-XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards the pattern holds the real name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}
