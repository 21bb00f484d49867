#include "services/support/FileSystemService.h"

#include <filesystem>

#include "core/ServiceContainer.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/routines/Waits.h"
#include "services/configuration/IConfigurationService.h"
#include "services/platform/SupportIdentifier.h"
#include "services/startup/FileSystemLog.h"
#include "services/support/Archiver.h"

namespace Pellimore::Support {
namespace {

namespace fs = std::filesystem;
using Configuration::Remote::IRemoteConfig;

constexpr std::uintmax_t Kilobyte = 1024;
constexpr std::uintmax_t Megabyte = 1'048'576;
const StaticReset reset([] { FileSystemService::scheme = "https://"; });

std::string AppIdentifier() {
    const auto configuration = ServiceContainer::GetService<IConfigurationService>();
    return configuration ? configuration->BundleId() : "";
}

bool IsUsable(const std::string& uuid) { return !uuid.empty() && uuid != "unknown"; }

}  // namespace

std::string FileSystemService::SizeText(std::uintmax_t bytes) {
    if (bytes < Kilobyte) return std::to_string(bytes) + "B";
    if (bytes < Megabyte) return std::to_string(bytes / Kilobyte) + "KB";
    return std::to_string(bytes / Megabyte) + "MB";
}

std::string FileSystemService::UploadAddress() const {
    return scheme + mBaseUri + "/filesys/" + Strings::PercentEncode(mUUID) + (mIsSandbox ? "&Sandbox" : "&PROD");
}

const std::string& FileSystemService::Uuid() {
    if (mUUID.empty()) mUUID = SupportIdentifierService::GetUUID();
    return mUUID;
}

void FileSystemService::OnStarted() {
    fileSystemLog = &FileSystemLog::Instance();
    remoteConfig = ServiceContainer::GetService<IRemoteConfig>();
    if (remoteConfig) remoteConfig->AddRemoteConfigUpdatedListener({this, &FileSystemService::OnRemoteConfigUpdated});
    SetUp();
}

void FileSystemService::OnDestroyed() {
    if (remoteConfig)
        remoteConfig->RemoveRemoteConfigUpdatedListener({this, &FileSystemService::OnRemoteConfigUpdated});
    Singleton::OnDestroyed();
}

void FileSystemService::OnRemoteConfigUpdated(IRemoteConfig& /*config*/) {
    remoteConfigReady = true;
    SetUp();
}

void FileSystemService::SetUp() {
    if (!remoteConfigReady || !remoteConfig) {
        return Log::Warning("Unable to read FileSystemService config. Invalid Remote service.");
    }
    mEnabled = true;
    bool enabled = true;
    if (remoteConfig->TryGetValue(_sKey_FileSystemLogEnabled, enabled)) mEnabled = enabled;
    if (mEnabled && IsUsable(Uuid())) Log::Info("FileSystemService::OnInitialize - initializing with UUID: {}.", mUUID);
}

Observable<bool> FileSystemService::UploadBugReport() {
    return Observable<bool>([this](Observer<bool> observer) { StartRoutine(Upload(std::move(observer))); });
}

TimedRoutine FileSystemService::Upload(Observer<bool> observer) {
    const auto fail = [&observer](const char* message) { observer.OnError(std::runtime_error(message)); };
    if (Device::Reachability() == NetworkReachability::None) co_return fail("Internet Error");
    if (mBaseUri.empty()) co_return fail("Invalid URL");
    if (!IsUsable(mUUID)) co_return fail("Invalid UUID");
    savepath = FileSystemLog::Path().string();
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(savepath, ignored);
    const std::uintmax_t bytes = size == static_cast<std::uintmax_t>(-1) ? 0 : size;
    Log::Info("FileSystemService::PrepareFile - GetFile from location {} and Size {}", savepath, SizeText(bytes));
    if (bytes > MaxLogBytes) co_return fail("File Size too big");
    co_await Until([this] { return remoteConfigReady; });

    fileObserver = observer;
    filename = "file-" + AppIdentifier() + Archiver::Extension;
    destpath = (Device::DataFolder() / filename).string();
    if (!fileSystemLog) fileSystemLog = &FileSystemLog::Instance();
    fileSystemLog->DisposeFileStream();  // The next message opens it again.
    try {
        Archiver::Compress(savepath, destpath, true);
    } catch (const std::exception& failure) {
        Log::Error(
            "FileSystemService::PrepareFile - An unhandled exception of type '{}' occured trying to compress log "
            "file. Message: '{}'.",
            ShortTypeName(typeid(failure)), failure.what());
        Log::Error("FileSystemService::PrepareFile - Stacktrace: {}", "at FileSystemService::PrepareFile");
        co_return End(failure.what());
    }
    Log::Info("FileSystemService::PrepareFile - Saved Compress File to location {}", destpath);
    co_await StartRoutine(Send(UploadAddress()));
}

TimedRoutine FileSystemService::Send(std::string address) {
    Log::Info("FileSystemService::PrepareFile sending verify data to {}", address);
    co_await NextFrame();
    Log::Info("Loaded file successfully");
    HttpRequest request{.url = address, .method = HttpMethod::Post};
    request.form.push_back({"file", filename, "application/zip", Files::Read(destpath).value_or("")});
    const HttpTransfer transfer = HttpClient::Get().Send(std::move(request));
    co_await Until([transfer] { return transfer.IsDone(); });
    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        Log::Info("FileSystemService::PrepareFile Network Error - {}", response.error);
        End("Internet Error");
    } else {
        Log::Info("FileSystemService::PrepareFile - Uploaded log file Successfully");
        fileObserver->OnNext(true);
        fileObserver->OnCompleted();
        fileObserver.reset();
    }
    std::error_code ignored;
    fs::remove(destpath, ignored);
}

void FileSystemService::End(const std::string& error) {
    if (fileObserver) fileObserver->OnError(std::runtime_error(error));
    fileObserver.reset();
}

}  // namespace Pellimore::Support
