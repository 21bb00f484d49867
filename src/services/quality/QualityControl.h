#pragma once

#include <optional>
#include <string>

#include "engine/routines/TimedRoutine.h"
#include "engine/scene/SceneComponent.h"

namespace Pellimore::Core {

/// Also the engine's quality indices.
enum class QualityLevels { Low, Medium, High };

/// Picks the device's rendering quality from its stored choice or its model, then steps it up on a fast device and
/// down on a slow one until the frame rate has been steady long enough, after which the level is locked for good.
/// Nothing in the game makes one.
class QualityControl : public SceneComponent {
public:
    static constexpr int switchThreshold = 60;                  ///< Frames of one vote in a row that change the level.
    static constexpr float highTargetFPS = 45;                  ///< At or above it, a vote to step up.
    static constexpr float lowTargetFPS = 25;                   ///< At or below it, a vote to step down.
    static constexpr int lockInFrameTarget = 600;               ///< Steady frames that lock the level.
    static constexpr float timeBetweenGarbageCollections = 30;  ///< Seconds.

    static QualityControl& Create();

    static QualityLevels QualityLevel;
    static float timeToNextGarbage;  ///< Seconds until the periodic clean-up.
    static bool CanShowParticles() { return QualityLevel > QualityLevels::Low; }

    void SetLowQuality() { SetQuality(QualityLevels::Low); }
    void SetMediumQuality() { SetQuality(QualityLevels::Medium); }
    void SetHighQuality() { SetQuality(QualityLevels::High); }

    static void ForceGarbageCollection(const std::string& message);
    static void ForceGarbageCollectionImmediate(const std::string& message);
    void DidReceiveMemoryWarning(const std::string& message);

    /// Every second; nothing starts it.
    TimedRoutine PeriodicCollection();

    bool IsLocked() const { return lockQuality; }
    int FrameScore() const { return frameScore; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void DetectQualityLevel();
    void SetQuality(QualityLevels level);
    void Vote(float fps);
    /// Whether the level may still change this frame.
    bool CountSteadyFrames();
    TimedRoutine MemoryCleanup();

    float deltaTime = 0;  ///< Smoothed frame time, in seconds.
    int frameScore = 0;   ///< Votes to step up (positive) or down (negative).
    int stableFrames = 0;
    bool lockQuality = false;
};

/// From the operating system's text, "... API-23 ...": the three characters after its first dash. None without a
/// dash; throws for a dash without a number.
std::optional<int> ReadApiLevel(const std::string& operatingSystem);
/// By the device's model and the platform's API level, for a device without a stored choice.
QualityLevels QualityForDevice(const std::string& model, std::optional<int> apiLevel);

}  // namespace Pellimore::Core

using Pellimore::Core::QualityControl;
using Pellimore::Core::QualityLevels;
