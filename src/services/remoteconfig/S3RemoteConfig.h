#pragma once

#include <optional>

#include "engine/events/Event.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/routines/TimedRoutine.h"
#include "engine/scene/SceneComponent.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace Pellimore::Configuration::Remote {

/// Keeps the values of one XML file on a storage server. The file is cached in the data folder, and fetched again
/// only when the server's entity tag differs from the one stored with the cache. Network failures are retried for
/// ever, a minute apart. Kept across scenes.
class S3RemoteConfig : public SceneComponent, public IRemoteConfig {
public:
    static constexpr float downloadTimeout = 60;           ///< Seconds, for each request.
    static constexpr float downloadRetryWaitTime = 60.0f;  ///< Seconds of game time.
    static constexpr const char* dateFormat = "HH:mm;yy:MM:dd";
    static constexpr const char* remoteConfigFileName = "app.remoteconfig.xml";
    static constexpr const char* remoteConfigETagKey = "Pellimore.RemoteConfigETag";
    /// The storage's base address. No server is set up for this game, so no host answers it.
    static inline std::string bucketUrl = "https://remote-config.invalid";

    static void Describe(TypeBuilder<S3RemoteConfig>& type);

    /// Builds the addresses, registers the console commands and starts fetching. Once.
    void StartService();

    void AddRemoteConfigUpdatedListener(Action<IRemoteConfig&> listener) override;
    void RemoveRemoteConfigUpdatedListener(const Action<IRemoteConfig&>& listener) override {
        RemoteConfigUpdatedEvent.RemoveListener(listener);
    }
    const std::string& Environment() const override { return environment; }
    void SetEnvironment(std::string newEnvironment) override { environment = std::move(newEnvironment); }

    /// "[key: value (Type)]" lines, or why there are none.
    std::string ToString() const;

    bool IsOnDisk() const { return isOnDisk; }
    bool IsReady() const { return isReady; }
    const std::string& Url() const { return remoteConfigUrl; }
    const std::string& Path() const { return remoteConfigPath; }

protected:
    const RemoteValue* FindValue(const std::string& key) const override;
    void OnStarted() override { StartService(); }

    TimedRoutine ReadCache();

private:
    using Arguments = std::vector<std::string>;

    TimedRoutine Fetch();
    /// Until one succeeds; a failure is logged as `failureKind`.
    TimedRoutine Request(HttpMethod method, LogKind failureKind, std::shared_ptr<HttpResponse> response);
    TimedRoutine RetryPause();
    TimedRoutine StoreDownload(std::string body, std::string eTag);
    /// Whether it parsed; the values stay as they were if not.
    bool Parse(std::string_view document);
    void Info(const Arguments& arguments);
    void Add(const Arguments& arguments);

    bool isStarted = false;
    bool isOnDisk = false;
    bool isReady = false;
    std::optional<std::string> remoteETag;
    std::string remoteConfigUrl;
    std::string remoteConfigPath;
    std::string environment = "production";
    RemoteValues configVars;
    Event<IRemoteConfig&> RemoteConfigUpdatedEvent;
};

/// Also watches the cached file, and reads it again when it changes.
class S3RemoteConfigEditor : public S3RemoteConfig {
public:
    static constexpr float watchSeconds = 2;

    static void Describe(TypeBuilder<S3RemoteConfigEditor>& type) { type.Base<S3RemoteConfig>(); }

    void StartWatching();

protected:
    void OnStarted() override {
        S3RemoteConfig::OnStarted();
        StartWatching();
    }

private:
    TimedRoutine Watch();
};

/// The one instance, made on demand.
namespace RemoteConfigFactory {

S3RemoteConfig& Create(const std::string& env);

}  // namespace RemoteConfigFactory
}  // namespace Pellimore::Configuration::Remote
