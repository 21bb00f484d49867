/*
 * Chooses a rendering quality for the device, adjusts it to the measured frame rate and releases
 * unused assets. On creation the level comes from the stored preference or, without one, from the
 * model and API level. OnFrame then smooths the frame time and lets Vote move frameScore; a score
 * at the threshold changes the level, while a long run at zero locks it. SetQuality stores the
 * level, passes it to the engine and clears the score. The clean-up countdown is static, so
 * ForceGarbageCollection can shorten it without an instance.
 */
#include "services/quality/QualityControl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

#include <unistd.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/loading/SceneLoader.h"

namespace Pellimore::Core {

QualityLevels QualityControl::QualityLevel = QualityLevels::High;
float QualityControl::timeToNextGarbage = QualityControl::timeBetweenGarbageCollections;

namespace {

const StaticReset reset([] {
    QualityControl::QualityLevel = QualityLevels::High;
    QualityControl::timeToNextGarbage = QualityControl::timeBetweenGarbageCollections;
});

constexpr const char* QualityKey = "QualityLevel";
constexpr const char* LockKey = "LockQuality";
constexpr float Smoothing = 0.1f;
constexpr int ScoreLimit = 100;
constexpr float SoonSeconds = 3;
constexpr double BytesPerMegabyte = 1'048'576;
/// The first two scenes of the game, whose videos and loading say nothing of the device.
constexpr std::array UnwatchedScenes{"Splash", "Intro"};

/// There is one pipeline and it is built in.
void LogRenderPipelines() {
    Log::Info("The default render pipeline is the Built-in Render Pipeline");
    Log::Info("No override render pipeline exists for the current quality level");
    Log::Info("The active render pipeline is the default render pipeline");
    Log::Info("The active render pipeline is the Built-in Render Pipeline");
}

/// The memory the process holds, in megabytes.
double MegabytesInUse() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    std::uint64_t resident = 0;
    // The first two numbers of statm are the total and the resident size, both in pages. With
    // pages of 4096 bytes, 25,600 resident pages come to 100 megabytes. An unreadable file gives
    // 0.
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE))) / BytesPerMegabyte;
}

bool IsWatchedScene() {
    const std::string& scene = SceneLoader::Get().ActiveName();
    return std::ranges::find(UnwatchedScenes, scene) == UnwatchedScenes.end();
}

QualityLevels StepUp(QualityLevels level) {
    return level == QualityLevels::Low ? QualityLevels::Medium : QualityLevels::High;
}

QualityLevels StepDown(QualityLevels level) {
    return level == QualityLevels::High ? QualityLevels::Medium : QualityLevels::Low;
}

}  // namespace

std::optional<int> ReadApiLevel(const std::string& operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string::npos) return std::nullopt;
    // For "API-23 (x)" the three characters are "23 ", which trim to "23"; a three-digit level
    // fills them all.
    const std::string digits(Strings::Trim(operatingSystem.substr(dash + 1, 3)));
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // from_chars stops at the first character that is no digit and still reports success, so "2x"
    // would pass as 2 without the comparison of `end`.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument("No API level after the dash of \"" + operatingSystem + "\"");
    }
    return level;
}

QualityLevels QualityForDevice(const std::string& model, std::optional<int> apiLevel) {
    const std::string lower = Strings::ToLower(model);
    // These must be tested before the plain "aft" below, which they all contain and which would
    // make them High.
    for (const char* slowTelevision : {"aftt", "aftrs", "aftm"}) {
        if (lower.find(slowTelevision) != std::string::npos) return QualityLevels::Low;
    }
    if (lower.find("aft") != std::string::npos) return QualityLevels::High;
    // Compared with the model as given, so the case has to match, unlike in the searches above.
    if (model == "Amazon KFAUWI") return QualityLevels::Low;
    if (!apiLevel) return QualityLevels::High;  // Not a phone's system: a computer.
    if (*apiLevel <= 20) return QualityLevels::Low;
    if (*apiLevel >= 23) return QualityLevels::High;
    // What is left is 21 and 22.
    return QualityLevels::Medium;
}

QualityControl& QualityControl::Create() {
    return *SceneObject::Create("QualityControl").AddComponent<QualityControl>();
}

void QualityControl::OnCreated() {
    LogRenderPipelines();
    DetectQualityLevel();
    GetObject().KeepAcrossLoads();
    StartRoutine(MemoryCleanup());
}

void QualityControl::DetectQualityLevel() {
    QualityLevel = QualityLevels::High;
    // The lock is stored apart from the level, so a level locked in an earlier run is still
    // applied below but no longer adjusted.
    lockQuality = Preferences::GetInt(LockKey, 0) > 0;
    const DeviceFacts& device = Device::Facts();
    Log::Info("Quality Control Device information: OS {} Device Model {} Devie Name {}", device.operatingSystem,
              device.model, device.name);
    if (Preferences::HasKey(QualityKey)) {
        const int stored = Preferences::GetInt(QualityKey, 2);
        // A stored number other than 0 or 1 counts as High.
        SetQuality(stored == 1 ? QualityLevels::Medium : stored == 0 ? QualityLevels::Low : QualityLevels::High);
        return;
    }
    // SetQuality stores its level, so later runs take the branch above and the model is not
    // consulted again.
    SetQuality(QualityForDevice(device.model, ReadApiLevel(device.operatingSystem)));
}

void QualityControl::SetQuality(QualityLevels level) {
    // Indexed by the enum's value, so the order has to follow QualityLevels.
    static constexpr std::array Lines{"Quality Level set to Low", "Quality Level set to Medium",
                                      "Quality Level set to High"};
    Log::Info("{}", Lines.at(static_cast<std::size_t>(level)));
    // The new level starts without votes, so another change needs the full threshold again.
    frameScore = 0;
    QualityLevel = level;
    Preferences::SetInt(QualityKey, static_cast<int>(level));
    Graphics::Get().SetQuality(static_cast<Quality>(level));
    LogRenderPipelines();
}

void QualityControl::OnFrame() {
    if (!IsWatchedScene()) return;
    // Moves a tenth of the way to the newest frame time, so a single hitch counts for little: from
    // 0.020 s, a frame of 0.040 s gives 0.022 s. This goes on after the lock, which stops just the
    // voting.
    deltaTime += (Time::DeltaTime() - deltaTime) * Smoothing;
    if (lockQuality) return;
    Vote(1 / deltaTime);
    if (!CountSteadyFrames()) return;
    if (frameScore >= switchThreshold) {
        frameScore = std::min(frameScore, ScoreLimit);
        SetQuality(StepUp(QualityLevel));
    } else if (frameScore <= -switchThreshold) {
        frameScore = std::max(frameScore, -ScoreLimit);
        SetQuality(StepDown(QualityLevel));
    }
}

// Adds a vote while the rate is outside the targets and the level can still move that way;
// otherwise the score falls back towards zero. At Medium with 30 fps a score of 3 goes to 2, 1 and
// 0. At High a fast frame casts no vote, so a fast device can settle there and be locked.
void QualityControl::Vote(float fps) {
    if (fps >= highTargetFPS && QualityLevel < QualityLevels::High) {
        ++frameScore;
    } else if (fps <= lowTargetFPS && QualityLevel > QualityLevels::Low) {
        --frameScore;
    } else if (std::abs(frameScore) <= 1) {
        frameScore = 0;
    } else {
        frameScore += frameScore > 0 ? -1 : 1;
    }
}

bool QualityControl::CountSteadyFrames() {
    // Any vote still standing restarts the count, so the 600 frames must follow one another at
    // score zero: ten seconds at 60 fps, twenty at 30. Frames of unwatched scenes do not get here
    // and neither add to the count nor restart it.
    if (frameScore != 0) {
        stableFrames = 0;
        return true;
    }
    if (++stableFrames >= lockInFrameTarget) {
        lockQuality = true;
        Preferences::SetInt(LockKey, 1);
    }
    return false;
}

void QualityControl::ForceGarbageCollection(const std::string& message) {
    Log::Info("[GarbageCollector Info] ForceGarbageCollection {}", message);
    // Taking the smaller value never delays a clean-up: 20 seconds left become 3, but 1 stays 1.
    timeToNextGarbage = std::min(timeToNextGarbage, SoonSeconds);
}

void QualityControl::ForceGarbageCollectionImmediate(const std::string& message) {
    Log::Info("[GarbageCollector Info] ForceGarbageCollectionImmediate {}", message);
    // PeriodicCollection notices this after its current one-second wait, not within this call.
    timeToNextGarbage = 0;
}

void QualityControl::DidReceiveMemoryWarning(const std::string& /*message*/) {
    Log::Info("");
    timeToNextGarbage = 0;
    // Starts a clean-up of its own, so it does not depend on the countdown.
    StartRoutine(MemoryCleanup());
}

TimedRoutine QualityControl::MemoryCleanup() {
    Log::Info(" Memory cleanup starting - GC Total memory {} MB", MegabytesInUse());
    AssetLibrary::Get().ReleaseUnused();  // Done at once: there is nothing to wait for.
    co_await NextFrame();
    Log::Info(" Memory cleanup done - GC Total memory {} MB", MegabytesInUse());
}

TimedRoutine QualityControl::PeriodicCollection() {
    while (true) {
        co_await Seconds(1);
        timeToNextGarbage -= 1;
        // Counts in whole waits: from 30, the thirtieth brings it to 0 and the collection runs.
        if (timeToNextGarbage > 0) continue;
        Log::Info("[GarbageCollector Info] Collecting garbage...");
        const float started = Time::RealNow();
        Log::Info("[GarbageCollector Info] Unloading Unused Assets at time: {}", started);
        AssetLibrary::Get().ReleaseUnused();
        co_await NextFrame();
        Log::Info("[GarbageCollector Info] Completed Unloading assets, took: {}", Time::RealNow() - started);
        timeToNextGarbage = timeBetweenGarbageCollections;
    }
}

}  // namespace Pellimore::Core
