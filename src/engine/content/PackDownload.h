#pragma once

#include <future>

#include "engine/content/PackStore.h"
#include "engine/platform/http/HttpClient.h"

/// Fetches one pack under another name, checks it against the catalogue, and only then renames it into place.
/// However it ends, no partial file stays behind.
class PackDownload {
public:
    explicit PackDownload(Pack& pack);
    PackDownload(const PackDownload&) = delete;
    PackDownload& operator=(const PackDownload&) = delete;
    ~PackDownload();

    /// Never waits.
    void Update();

    bool IsDone() const { return isDone; }
    /// Empty unless it failed.
    const std::string& Error() const { return error; }
    std::uint64_t ReceivedBytes() const { return transfer.ReceivedBytes(); }
    std::uint64_t Size() const { return pack.info.size; }

private:
    void StartChecking();
    void Install();
    void Fail(std::string_view reason);
    void DeletePartialFile() const;

    Pack& pack;
    std::filesystem::path partialFile;
    HttpTransfer transfer;
    std::future<std::optional<std::string>> digest;
    bool isDone = false;
    std::string error;
};
