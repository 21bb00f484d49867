#pragma once

#include "engine/events/Event.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/platform/services/ICloudClient.h"
#include "engine/platform/services/PhoneServices.h"

/// A port to another system, or a test, replaces these before the game uses them. None may be null.
struct PlatformServices {
    std::shared_ptr<ICloudClient> cloud;
    std::shared_ptr<IStorePage> storePage;
    std::shared_ptr<IReviewFlow> reviewFlow;
    std::shared_ptr<IKidsMode> kidsMode;
    std::shared_ptr<IPermissions> permissions;
    std::shared_ptr<ISharedFiles> sharedFiles;
};

/// Owns all that the operating system offers a run, the window aside.
class Platform : public Global<Platform> {
public:
    explicit Platform(const PlatformSettings& settings);

    static bool IsDevelopmentBuild() { return Get().isDevelopmentBuild; }
    static PlatformServices& Services() { return Get().services; }

    /// The app link that started the game; empty when none did.
    static const std::string& LaunchAddress() { return Get().launchAddress; }
    /// Raised for an app link that arrives while the game runs.
    static Event<std::string>& AppLinkReceived() { return Get().appLinkReceived; }

    /// How a service answers: `callback` runs at the start of the next frame. Main thread only.
    template <class... Args>
    static void AnswerLater(Action<Args...> callback, std::type_identity_t<Args>... arguments) {
        Get().answers.push_back([=] { callback(arguments...); });
    }

    void BeginFrame(float realSeconds);
    void EndFrame() { preferences.SaveChanges(); }

private:
    Device device;
    Calendar calendar;
    Preferences preferences;
    HttpClient http;
    Clipboard clipboard;
    AddressOpener addressOpener;
    PlatformServices services;

    bool isDevelopmentBuild;
    std::string launchAddress;
    Event<std::string> appLinkReceived;
    std::vector<std::function<void()>> answers;
};
