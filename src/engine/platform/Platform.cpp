/*
 * Puts the platform's parts together and starts each frame. BeginFrame moves the calendar before
 * it runs the queued answers, so they see the new frame's time.
 */
#include "engine/platform/Platform.h"

#include <utility>

#include "engine/base/Guarded.h"
#include "engine/platform/services/LocalCloudClient.h"
#include "engine/platform/services/NoPhone.h"

namespace {

PlatformServices ComputerServices() {
    const auto none = std::make_shared<NoPhone>();
    return {std::make_shared<LocalCloudClient>(Device::DataFolder()), none, none, none, none, none};
}

}  // namespace

// The device is built first because later members ask for its data folder. It is also destroyed
// after the preferences, whose destructor may still write there.
Platform::Platform(const PlatformSettings& settings)
    : device(settings.device, settings.dataFolder),
      calendar(settings.simulatedStart),
      preferences(Device::DataFolder() / "preferences.json"),
      addressOpener(settings.addressOpener),
      services(ComputerServices()),
      isDevelopmentBuild(settings.isDevelopmentBuild),
      launchAddress(settings.launchAddress) {}

void Platform::BeginFrame(float realSeconds) {
    calendar.Advance(std::chrono::duration<double>(realSeconds));
    // Emptying the queue beforehand lets an answer call AnswerLater without changing the vector
    // being walked; the new one runs next frame.
    for (const auto& answer : std::exchange(answers, {})) Guarded(nullptr, answer);
}
