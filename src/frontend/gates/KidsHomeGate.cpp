/*
 * Lets the kids launcher's parent PIN serve as an age gate, and reloads a scene when the game
 * returns to that launcher. `ShowAgeGate` stores the caller's delegate and asks for the PIN; the
 * reply comes back through `Deliver`, which finds the handler by its object's name, and
 * `OnGateClosed` passes it on and frees the gate for the next request.
 */
#include "frontend/gates/KidsHomeGate.h"

#include <algorithm>

#include "core/ServiceContainer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

namespace Samsung {
namespace SamsungUtils {
namespace {

/// Hands the launcher's verdict to the gate's object, as a message would.
void Deliver(std::string data) {
    // Relies on the name set in `OnInitialize`; if no such object is found, the verdict is
    // dropped.
    const Ref<SceneObject> gate = Scene::Find(SamsungAgeGateHandler::ObjectName);
    if (const auto handler = gate ? gate->GetComponent<SamsungAgeGateHandler>() : nullptr) handler->HandleData(data);
}

// Turns a `std::exception` from the platform call into a logged warning and false, so callers need
// no handling of their own.
template <class Call>
bool TryCall(const char* method, Call call) {
    try {
        return call();
    } catch (const std::exception& error) {
        Log::Warning("[SamsungUtils] {}.{} could not be called: {}", SamsungUtilsPlugin, method, error.what());
        return false;
    }
}

}  // namespace

bool IsUsingKidsHome() {
    return TryCall("isKidsHome", [] { return Platform::Services().kidsMode->IsKidsHome(); });
}

bool ShowKidsHomePin() {
    return TryCall("showKidsHomePIN", [] {
        Platform::Services().kidsMode->ShowPin(Unowned(Deliver));
        return true;
    });
}

}  // namespace SamsungUtils

void SamsungAgeGateHandler::Describe(TypeBuilder<SamsungAgeGateHandler>& type) {
    type.Property("_operationInProgress", &SamsungAgeGateHandler::_operationInProgress);
}

void SamsungAgeGateHandler::OnInitialize() { GetObject().SetName(ObjectName); }

bool SamsungAgeGateHandler::ShowAgeGate(OnAgeGateClosed closeDelegate) {
    if (_operationInProgress) return false;
    // The delegate and the flag are set before the PIN is asked for, so a reply finds them even if
    // it comes during that call.
    _closeDelegate = std::move(closeDelegate);
    _operationInProgress = true;
    if (SamsungUtils::ShowKidsHomePin()) return true;
    _closeDelegate = {};  // No verdict will come.
    _operationInProgress = false;
    return false;
}

void SamsungAgeGateHandler::HandleData(const std::string& data) {
    Log::Info("[SamsungAgeGateHandler::HandleData] Received ({}) from Android Plugin", data);
    std::string lower = data;
    // "SUCCESS" and "Success" both reach the delegate as "success". The character is taken as
    // unsigned because `std::tolower` is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    OnGateClosed(lower);
}

// The flag is cleared last, so a new request made from inside the delegate is refused, and its
// delegate can't be wiped by the line after the call.
void SamsungAgeGateHandler::OnGateClosed(const std::string& msg) {
    if (_closeDelegate) _closeDelegate(msg);
    _closeDelegate = {};
    _operationInProgress = false;
}

void SamsungAgeGateHandlerFactory::ConstructService(const std::string&) {
    ServiceContainer::AddService<IAgeGateService>(&SamsungAgeGateHandler::Instance());
}

void SamsungKidsReload::Describe(TypeBuilder<SamsungKidsReload>& type) {
    type.Field("reloadScene", &SamsungKidsReload::reloadScene);
    type.Property("launchedFromKids", &SamsungKidsReload::launchedFromKids);
}

void SamsungKidsReload::OnStarted() {
    launchedFromKids = SamsungUtils::IsUsingKidsHome();
    // The object must outlive the scene it reloads to go on watching the focus.
    GetObject().KeepAcrossLoads();
}

void SamsungKidsReload::OnAppFocus(bool hasFocus) {
    if (!hasFocus) return;
    const bool isInKidsHome = SamsungUtils::IsUsingKidsHome();
    if (isInKidsHome && !launchedFromKids) reloadScene.LoadSceneAsync();
    // Holds the state at the latest focus, not just at launch. Started outside, then focused in
    // the launcher, it goes from false to true with one reload; further focuses there do nothing
    // until the game has been focused outside again.
    launchedFromKids = isInKidsHome;
}

}  // namespace Samsung
