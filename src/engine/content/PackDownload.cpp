/*
 * Fetches one pack to a partial file, checks its digest and renames it into place. Each Update
 * polls without waiting: first for the transfer, then for the digest, which is computed on another
 * thread. Success and failure both end with `isDone`, and only failure sets an error.
 */
#include "engine/content/PackDownload.h"

#include "engine/platform/Device.h"
#include "engine/platform/Sha256.h"

namespace {

/// Why the download need not even be tried; empty if it can be.
std::string_view ObstacleTo(const Pack& pack) {
    if (pack.url.empty()) return "the catalogue has no address to fetch it from";
    if (Device::Reachability() == NetworkReachability::None) return "there is no network";
    // If the free space is unknown, the download goes ahead.
    if (const auto free = Device::FreeBytes(); free && *free < pack.info.size) return "the device is full";
    std::error_code failure;
    std::filesystem::create_directories(pack.file.parent_path(), failure);
    // The error code decides, since `create_directories` also returns false for a folder that
    // exists already.
    return failure ? "there is no folder to keep it in" : "";
}

}  // namespace

PackDownload::PackDownload(Pack& pack) : pack(pack), partialFile(pack.file.string() + ".partial") {
    if (const std::string_view obstacle = ObstacleTo(pack); !obstacle.empty()) {
        // The download is then done as soon as it is constructed, and no transfer is sent.
        Fail(obstacle);
    } else {
        transfer = HttpClient::Get().Send({.url = pack.url, .saveTo = partialFile, .maxBytes = pack.info.size});
    }
}

PackDownload::~PackDownload() {
    // Once done, the partial file has already been renamed or deleted.
    if (!isDone) DeletePartialFile();
}

void PackDownload::Update() {
    if (isDone || !transfer.IsDone()) return;
    // The future becomes valid when checking starts, so it also marks which stage has been
    // reached.
    if (!digest.valid()) {
        StartChecking();
    } else if (digest.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Install();
    }
}

void PackDownload::StartChecking() {
    if (!transfer.Response().Succeeded()) return Fail(transfer.Response().error);
    digest = std::async(std::launch::async, Sha256::HexOfFile, partialFile);
}

void PackDownload::Install() {
    // `get` empties the future, but each return from here sets `isDone`, so Update does not start
    // checking again.
    if (digest.get() != pack.info.sha256) return Fail("it is not the file that the catalogue describes");
    std::error_code failure;
    // The final name appears only after the digest has matched, so an interrupted download never
    // bears it.
    std::filesystem::rename(partialFile, pack.file, failure);
    if (failure) return Fail(failure.message());
    // From here on MissingPacks leaves this pack out.
    pack.isOnDevice = true;
    isDone = true;
}

void PackDownload::Fail(std::string_view reason) {
    DeletePartialFile();
    error = fmt::format("pack '{}' could not be downloaded: {}", pack.info.name, reason);
    isDone = true;
}

void PackDownload::DeletePartialFile() const {
    // The file may not exist, as when no transfer was sent; the error code keeps `remove` from
    // throwing.
    std::error_code ignored;
    std::filesystem::remove(partialFile, ignored);
}
