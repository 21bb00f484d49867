#pragma once

#include "core/Singleton.h"

/// Store pages of the maker's apps.
namespace Pellimore::AppStore {

/// An Apple store record, of no use on this platform.
struct iOSProductData {
    std::string identifier;
    std::string campaign;
    std::string provider;
    std::string mediaType;
};

class IAppStoreHandler {
public:
    virtual ~IAppStoreHandler() = default;

    virtual void OnOpenAppInStore(const std::string& appId, bool forceOverrideController) = 0;
    virtual void OnOpenAppInStore(const iOSProductData& data, bool forceOverrideController) = 0;
    virtual bool IsIOSOnMac() = 0;
};

/// Opens an app's page in the device's store: "market://details?id=" and the identifier, percent-encoded.
class AppStoreHandler : public Singleton<AppStoreHandler>, public IAppStoreHandler {
public:
    /// The phone's part that opens the store, which the platform's store page stands for.
    static constexpr auto NativeAppStoreController = "com.pellimore.nativeappstore.NativeAppStoreController";

    static void Describe(TypeBuilder<AppStoreHandler>& type);

    static std::string StoreLink(const std::string& appId);

    void OnOpenAppInStore(const std::string& appId, bool forceOverrideController) override;
    void OnOpenAppInStore(const iOSProductData& data, bool forceOverrideController) override;
    bool IsIOSOnMac() override;
    /// The store app's word that it has closed.
    void OnAppStoreClosed();

private:
    int pagesOpened = 0;  ///< For playtest.
};

namespace AppStoreHandlerFactory {

/// Makes the one handler the `IAppStoreHandler` service. `objectName` is not used.
void ConstructService(const std::string& objectName);

}  // namespace AppStoreHandlerFactory

}  // namespace Pellimore::AppStore
