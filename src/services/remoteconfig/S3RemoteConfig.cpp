#include "services/remoteconfig/S3RemoteConfig.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/ServiceContainer.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"
#include "services/configuration/IConfigurationService.h"
#include "services/console/ConsoleView.h"
#include "services/platform/ThreadWrapper.h"

namespace Pellimore::Configuration::Remote {
namespace {

constexpr int RuleLength = 22;

template <class... Args>
void LogTagged(LogKind kind, fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(kind, "[RemoteConfig] " + fmt::vformat(format, fmt::make_format_args(args...)));
}

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

std::string AppIdentifier() {
    const auto configuration = ServiceContainer::GetService<IConfigurationService>();
    return configuration ? configuration->BundleId() : "";
}

const std::string DefaultBucketUrl = S3RemoteConfig::bucketUrl;
Ref<S3RemoteConfig> instance;
const StaticReset reset([] {
    S3RemoteConfig::bucketUrl = DefaultBucketUrl;
    instance = nullptr;
});

struct CacheRead {
    bool exists = false;
    std::string text;
};

}  // namespace

void S3RemoteConfig::Describe(TypeBuilder<S3RemoteConfig>& type) {
    type.Field("environment", &S3RemoteConfig::environment);
    type.Property("isOnDisk", &S3RemoteConfig::IsOnDisk);
    type.Property("isReady", &S3RemoteConfig::IsReady);
}

void S3RemoteConfig::StartService() {
    if (std::exchange(isStarted, true)) return;
    GetObject().KeepAcrossLoads();
    remoteConfigUrl =
        fmt::format("{}/{}.{}.remoteconfig/{}", bucketUrl, AppIdentifier(), environment, remoteConfigFileName);
    remoteConfigPath = (Device::DataFolder() / remoteConfigFileName).string();
    ConsoleView::RegisterCommand("remote_cfg_info", {this, &S3RemoteConfig::Info});
    ConsoleView::RegisterCommand("remote_cfg_add", {this, &S3RemoteConfig::Add});
    Log::Info("Remote Config URL: {}", remoteConfigUrl);
    isOnDisk = false;
    isReady = false;
    StartRoutine(Fetch());
}

void S3RemoteConfig::AddRemoteConfigUpdatedListener(Action<IRemoteConfig&> listener) {
    if (isReady) listener(*this);
    RemoteConfigUpdatedEvent.AddListener(std::move(listener));
}

const RemoteValue* S3RemoteConfig::FindValue(const std::string& key) const {
    const auto found = configVars.find(key);
    return found == configVars.end() ? nullptr : &found->second;
}

std::string S3RemoteConfig::ToString() const {
    if (configVars.empty()) return isReady ? "Empty remote config." : "Remote config not ready.";
    std::vector<std::string> lines;
    for (const auto& [key, value] : configVars) {
        lines.push_back(fmt::format("[{}: {} ({})]", key, ToText(value), TypeNameOf(value)));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

TimedRoutine S3RemoteConfig::Fetch() {
    co_await StartRoutine(ReadCache());
    const auto head = std::make_shared<HttpResponse>();
    co_await StartRoutine(Request(HttpMethod::Head, LogKind::Warning, head));
    remoteETag = head->Header("ETag");
    if (!remoteETag) LogTagged(LogKind::Error, "ETag not found for url: {}", remoteConfigUrl);
    if (isOnDisk && remoteETag == Preferences::GetString(remoteConfigETagKey)) co_return;

    const auto get = std::make_shared<HttpResponse>();
    co_await StartRoutine(Request(HttpMethod::Get, LogKind::Error, get));
    remoteETag = get->Header("ETag");
    if (!remoteETag) {
        LogTagged(LogKind::Error, "ETag not found for url: {}", remoteConfigUrl);
        co_return;
    }
    if (!get->body.empty() && Parse(get->body)) co_await StartRoutine(StoreDownload(get->body, *remoteETag));
}

TimedRoutine S3RemoteConfig::ReadCache() {
    const auto read = std::make_shared<CacheRead>();
    co_await ThreadWrapper::CreateThread([path = remoteConfigPath, read] {
        const auto text = Files::Read(path);
        read->exists = text.has_value();
        read->text = text.value_or("");
    });
    isOnDisk = read->exists && !read->text.empty();  // An empty file is no cache.
    if (isOnDisk && !Parse(read->text)) {
        LogTagged(LogKind::Error, "Local remoteconfig.xml is invalid!");
        isOnDisk = false;
    }
}

TimedRoutine S3RemoteConfig::Request(HttpMethod method, LogKind failureKind, std::shared_ptr<HttpResponse> response) {
    while (true) {
        const HttpTransfer transfer =
            HttpClient::Get().Send({.url = remoteConfigUrl, .method = method, .timeout = downloadTimeout});
        co_await Until([transfer] { return transfer.IsDone(); });
        if (transfer.Response().Succeeded()) {
            *response = transfer.Response();
            co_return;
        }
        LogTagged(failureKind, "Error downloading remote config:{}, trying again in {} seconds",
                  transfer.Response().error, downloadRetryWaitTime);
        co_await StartRoutine(RetryPause());
    }
}

TimedRoutine S3RemoteConfig::RetryPause() {
    co_await Until([] { return Device::Reachability() != NetworkReachability::None; });
    co_await Seconds(downloadRetryWaitTime);
}

TimedRoutine S3RemoteConfig::StoreDownload(std::string body, std::string eTag) {
    const auto written = std::make_shared<bool>(false);
    co_await ThreadWrapper::CreateThread([path = remoteConfigPath, body, written] {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        *written = Files::WriteAtomically(path, body);
    });
    if (!*written) {
        LogTagged(LogKind::Error, "Cannot write the remote config to {}", remoteConfigPath);
        co_return;
    }
    Preferences::SetString(remoteConfigETagKey, eTag);
    isOnDisk = true;
}

bool S3RemoteConfig::Parse(std::string_view document) {
    try {
        configVars = ParseRemoteConfigDocument(document);
        isReady = true;
        RemoteConfigUpdatedEvent.Invoke(*this);
        return true;
    } catch (const std::exception& failure) {
        Log::Exception(failure, this);
        return false;
    }
}

void S3RemoteConfig::Info(const Arguments& /*arguments*/) {
    const std::vector<std::string> lines{
        Repeat("∨", RuleLength),
        "remote config url: " + remoteConfigUrl,
        "remote config local path: " + remoteConfigPath,
        "remote config vars:",
        ToString(),
        Repeat("∧", RuleLength),
    };
    ConsoleView::Echo(fmt::format("{}", fmt::join(lines, "\n")));
}

void S3RemoteConfig::Add(const Arguments& arguments) {
    if (arguments.size() != 2) {
        return ConsoleView::Echo("Expecting arguments in the form \"<key> <value>\".", LogKind::Error);
    }
    const std::string& key = arguments[0];
    const RemoteValue value = ParseRemoteValue(arguments[1]);
    const bool isReplacing = configVars.contains(key);
    configVars[key] = value;
    const std::string described =
        fmt::format("key \"{}\" with value \"{}\" of type \"{}\"", key, arguments[1], TypeNameOf(value));
    ConsoleView::Echo((isReplacing ? "Temporarily replacing existing " : "Temporarily added new ") + described);
    RemoteConfigUpdatedEvent.Invoke(*this);
}

void S3RemoteConfigEditor::StartWatching() { StartRoutine(Watch()); }

TimedRoutine S3RemoteConfigEditor::Watch() {
    co_await Until([this] { return IsReady(); });
    const auto lastWrite = std::make_shared<std::filesystem::file_time_type>();
    const auto readTime = [path = Path(), lastWrite] {
        std::error_code ignored;
        *lastWrite = std::filesystem::last_write_time(path, ignored);
    };
    co_await ThreadWrapper::CreateThread(readTime);
    std::filesystem::file_time_type noted = *lastWrite;
    while (true) {
        co_await Seconds(watchSeconds);
        co_await ThreadWrapper::CreateThread(readTime);
        if (*lastWrite <= noted) continue;
        noted = *lastWrite;
        LogTagged(LogKind::Error, "Local remote config file changed, reloading...");
        co_await StartRoutine(ReadCache());
    }
}

S3RemoteConfig& RemoteConfigFactory::Create(const std::string& env) {
    if (instance) return *instance;
    SceneObject& object = SceneObject::Create("(Service) S3RemoteConfig");
    instance = object.AddComponent<S3RemoteConfig>();
    instance->SetEnvironment(env);
    instance->StartService();
    return *instance;
}

}  // namespace Pellimore::Configuration::Remote
