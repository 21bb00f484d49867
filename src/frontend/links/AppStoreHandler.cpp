/*
 * Opens store pages through the platform's store page and offers this as a service.
 * ConstructService publishes the singleton as IAppStoreHandler; callers pass an app id, which
 * StoreLink turns into the address to open. The overload for Apple data only logs, and IsIOSOnMac
 * logs and answers false.
 */
#include "frontend/links/AppStoreHandler.h"

#include "core/ServiceContainer.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"

namespace Pellimore::AppStore {

void AppStoreHandler::Describe(TypeBuilder<AppStoreHandler>& type) {
    type.Property("pagesOpened", &AppStoreHandler::pagesOpened);
}

std::string AppStoreHandler::StoreLink(const std::string& appId) {
    // Encoding keeps a character such as "&" in the id from starting another query parameter.
    return "market://details?id=" + Strings::PercentEncode(appId);
}

void AppStoreHandler::OnOpenAppInStore(const std::string& appId, bool /*forceOverrideController*/) {
    const std::string link = StoreLink(appId);
    if (Platform::Services().storePage->OpenAppInStore(link)) {
        // A refused page is logged instead and not counted.
        ++pagesOpened;
    } else {
        Log::Info("{}.OpenAppInStore did not open {}", NativeAppStoreController, link);
    }
}

void AppStoreHandler::OnOpenAppInStore(const iOSProductData&, bool) {
    Log::Info("AppStoreHandler::OnOpenAppInStore - Not supported in for this platform");
}

bool AppStoreHandler::IsIOSOnMac() {
    Log::Info("AppStoreHandler::IsIOSOnMac - Not supported in for this platform");
    return false;
}

void AppStoreHandler::OnAppStoreClosed() { Log::Info("AppStoreHandler Info: AppStore closed"); }

void AppStoreHandlerFactory::ConstructService(const std::string&) {
    ServiceContainer::AddService<IAppStoreHandler>(&AppStoreHandler::Instance());
}

}  // namespace Pellimore::AppStore
