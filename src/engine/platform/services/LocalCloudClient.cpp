/*
 * Keeps analytics events and remote values in local files. LogEvent numbers visits and appends
 * each event as a line. Remote values move in steps: Fetch reads the file into fetched, Activate
 * copies that to activated, and GetValue looks there before it turns to the defaults. Callbacks
 * are answered through Platform::AnswerLater.
 */
#include "engine/platform/services/LocalCloudClient.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void LocalCloudClient::CheckDependencies(Action<std::string> done) { Platform::AnswerLater(done, std::string()); }

void LocalCloudClient::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!isCollecting) return;
    const Instant now = Calendar::Now();
    // Every logged event restarts the silence, and a gap of exactly visitTimeout still belongs to
    // the same visit.
    if (now - std::exchange(lastEventTime, now) > visitTimeout) ++visit;

    Json event{{"time", std::chrono::system_clock::to_time_t(now)}, {"user", userId}, {"visit", visit}, {"name", name}};
    for (const auto& [key, value] : parameters) event["parameters"][key] = value;
    // Invalid UTF-8 is replaced, since dump would throw on it by default.
    AppendLine(event.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void LocalCloudClient::SetDefaults(Values values, Action<> done) {
    defaults = std::move(values);
    Platform::AnswerLater(done);
}

void LocalCloudClient::Fetch(std::chrono::seconds maxAge, Action<FetchReport> done) {
    // Only a success can be fresh, so after a failure the next call reads the file again.
    const bool isFresh = lastFetch.status == FetchStatus::Success && Calendar::Now() - lastFetch.fetchTime < maxAge;
    if (!isFresh) lastFetch = ReadRemoteValues();
    Platform::AnswerLater(done, lastFetch);
}

void LocalCloudClient::Activate(Action<> done) {
    activated = fetched;
    Platform::AnswerLater(done);
}

RemoteValue LocalCloudClient::GetValue(const std::string& key) const {
    if (activated.contains(key)) return {activated.at(key)};
    return {defaults.contains(key) ? defaults.at(key) : ""};
}

void LocalCloudClient::AppendLine(const std::string& line) const {
    const fs::path path = folder / EventsFile;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Using >= leaves room for the line break: 131000 bytes and a line of 71 stay and fill the
    // file to exactly 131072, while a line of 72 starts a new one. A missing file sets the error
    // and skips this.
    if (!error && size + line.size() >= MaxEventsBytes) fs::rename(path, fs::path(path) += ".old", error);
    std::ofstream(path, std::ios::app) << line << '\n';
}

FetchReport LocalCloudClient::ReadRemoteValues() {
    const fs::path path = folder / RemoteValuesFile;
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below. That test comes before the clearing, so a bad file leaves the earlier fetched values
    // alone.
    const Json document = Json::parse(Files::Read(path).value_or("{}"), nullptr, false);
    if (!document.is_object()) {
        return {TaskOutcome::Faulted, {{1, path.string() + " is not a JSON object"}}, FetchStatus::Error};
    }
    fetched.clear();
    for (const auto& [key, value] : document.items()) {
        // dump would put quotes around a string; other values keep their JSON form, such as 5 or
        // true.
        fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return {.status = FetchStatus::Success, .fetchTime = Calendar::Now()};
}
