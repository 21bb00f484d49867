/*
 * Carries out the commands that links name. Execute of the store and web commands goes through
 * BehindGate, which asks the age gate service and runs the action only on success; the web command
 * then decodes its argument and opens it. If the gate or the store service is absent, nothing
 * opens.
 */
#include "frontend/links/DeepLinks.h"

#include <strings.h>

#include "core/ServiceContainer.h"
#include "engine/base/Log.h"
#include "engine/platform/AddressOpener.h"
#include "frontend/gates/KidsHomeGate.h"
#include "frontend/links/AppStoreHandler.h"

namespace Pellimore::Linking {
namespace {

// Upper and lower case count the same, so "Success" passes too.
bool IsSuccess(const std::string& result) { return strcasecmp(result.c_str(), "success") == 0; }

/// Runs `passed` once the gate of app links says so. Without a gate nothing runs.
void BehindGate(std::function<void()> passed) {
    const Ref<IAgeGateService> gate = ServiceContainer::GetService<IAgeGateService>();
    if (!gate) return;
    gate->ShowAgeGate(Unowned([passed = std::move(passed)](std::string result) {
        if (IsSuccess(result)) passed();
    }));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> PercentDecode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must lie inside the text, so a "%" among the last two characters fails the
        // whole decoding.
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        // For "%2F" this gives 2 * 16 + 15 = 47, the "/" character. The loop's own step then
        // passes the "%", and i += 2 the digits.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

void DeepLinkAppstore::Execute() {
    Log::Info("DeepLinkAppstore: DeepLinkAppstore Execute()");
    // The argument is copied, not reached through this: the gate may answer after the command is
    // gone, as DeepLinksManager keeps it only for the Execute call.
    BehindGate([appId = _params.Base] {
        if (const Ref<AppStore::IAppStoreHandler> store = ServiceContainer::GetService<AppStore::IAppStoreHandler>())
            store->OnOpenAppInStore(appId, true);
    });
}

void DeepLinkOpenUrl::Execute() {
    Log::Info("DeepLinkOpenUrl: DeepLinkOpenUrl Execute()");
    BehindGate([encoded = _params.Base] {
        const std::optional<std::string> address = PercentDecode(encoded);
        if (!address) return Log::Warning("The address \"{}\" is not percent-encoded", encoded);
        AddressOpener::Open(*address);  // Refuses local files.
    });
}

void InvalidDeepLink::Execute() { Log::Error("Invalid Deep Link - check logs for more details"); }

}  // namespace Pellimore::Linking
