#pragma once

#include "core/Singleton.h"

namespace Pellimore::AppStore {

class IAppStoreVersionService {
public:
    virtual ~IAppStoreVersionService() = default;
    virtual bool NeedsUpdate() = 0;
};

/// The oldest version of the app that the remote configuration still wants.
class AppStoreVersion : public Singleton<AppStoreVersion>, public IAppStoreVersionService {
public:
    static constexpr auto _sKey_AppStoreVersionServiceEnabled = "Common.App.AppStoreVersion.Enabled";
    static constexpr auto _sKey_AppStoreVersionMinVersion = "Common.App.AppStoreVersion.MinVersion";

    struct Properties {
        bool isEnabled = true;
        std::string minVersion;
    };

    static void Describe(TypeBuilder<AppStoreVersion>&) {}

    void OnRemoteConfigReady();
    bool NeedsUpdate() override;
    const Properties& GetProperties() const { return properties; }

private:
    void SetUp();

    Properties properties;
    bool remoteConfigReady = false;
    bool isSetUp = false;
};

/// The native side, which on this platform always wants an update.
namespace AppStoreVersionWrapper {

void init(const std::string& key, const std::string& callbackObject);
bool NeedsUpdate(const std::string& version);

}  // namespace AppStoreVersionWrapper

}  // namespace Pellimore::AppStore
