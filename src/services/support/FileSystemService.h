#pragma once

#include "core/Singleton.h"
#include "engine/events/Observable.h"
#include "engine/routines/TimedRoutine.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/startup/FileSystemLog.h"

namespace Pellimore::Support {

class IFileSystemService {
public:
    virtual ~IFileSystemService() = default;

    virtual const std::string& Uuid() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual bool IsSandbox() const = 0;
    virtual void SetIsSandbox(bool sandbox) = 0;
    virtual const std::string& baseUri() const = 0;
    virtual void SetBaseUri(std::string host) = 0;
    /// Each subscription sends the run log once: true on success, else an error with one of "Internet Error",
    /// "Invalid URL", "Invalid UUID" or "File Size too big", or the reason the log could not be compressed.
    virtual Observable<bool> UploadBugReport() = 0;
};

/// Sends the run log, compressed, to the support service under the device's support identifier. The remote
/// configuration says whether the feature is on. Nothing in the game uses it.
class FileSystemService : public Singleton<FileSystemService>, public IFileSystemService {
public:
    static constexpr const char* _sKey_FileSystemLogEnabled = "Common.Support.FileSystemLog.Enabled";
    static constexpr std::uintmax_t MaxLogBytes = 2'097'152;
    /// Of the support service's address. Only tests on this machine speak plain HTTP.
    static inline std::string scheme = "https://";

    const std::string& Uuid() override;
    bool IsEnabled() const override { return mEnabled; }
    void SetIsEnabled(bool enabled) override { mEnabled = enabled; }
    bool IsSandbox() const override { return mIsSandbox; }
    void SetIsSandbox(bool sandbox) override { mIsSandbox = sandbox; }
    const std::string& baseUri() const override { return mBaseUri; }
    void SetBaseUri(std::string host) override { mBaseUri = std::move(host); }
    Observable<bool> UploadBugReport() override;

    /// "812B", "1KB", "2MB": whole units, rounded down.
    static std::string SizeText(std::uintmax_t bytes);
    std::string UploadAddress() const;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void OnRemoteConfigUpdated(Configuration::Remote::IRemoteConfig& config);
    void SetUp();
    TimedRoutine Upload(Observer<bool> observer);
    TimedRoutine Send(std::string address);
    void End(const std::string& error);

    std::string mUUID;
    bool mIsSandbox = false;
    bool mEnabled = false;
    std::string mBaseUri;
    std::string savepath;
    std::string destpath;
    std::string filename;
    bool remoteConfigReady = false;
    std::optional<Observer<bool>> fileObserver;
    Ref<Configuration::Remote::IRemoteConfig> remoteConfig;
    Ref<Logs::FileSystemLog> fileSystemLog;
};

}  // namespace Pellimore::Support
