/*
 * Receives app links from the platform and passes each to the link system to parse and execute.
 * Construct makes the lasting object that holds the manager; OnCreated then starts listening and
 * handles the launch address, if there is one. Dispose ends the listening.
 */
#include "frontend/links/DeepLinksManager.h"

#include "core/ServiceContainer.h"
#include "engine/platform/Platform.h"
#include "frontend/links/DeepLinkSystem.h"

namespace Pellimore::Linking {

void DeepLinksManager::Describe(TypeBuilder<DeepLinksManager>& type) {
    type.Property("deeplinkURL", &DeepLinksManager::deeplinkURL);
    type.Operation("HandleLink", &DeepLinksManager::HandleLink);
}

void DeepLinksManager::OnCreated() {
    Platform::AppLinkReceived().AddListener({this, &DeepLinksManager::HandleLink});
    if (!Platform::LaunchAddress().empty()) HandleLink(Platform::LaunchAddress());
}

void DeepLinksManager::HandleLink(const std::string& link) {
    Log::Info("DeepLinksManager onDeepLinkActivated: DeepLink url {}", link);
    // Kept before the service is looked up, so DeepLinkUrl tells the latest link even if it could
    // not be run.
    deeplinkURL = link;
    const Ref<IDeepLinkSystem> system = ServiceContainer::GetService<IDeepLinkSystem>();
    if (!system) return;
    // The command lives only until this statement ends.
    system->Parse(link)->Execute();
}

void DeepLinksManager::Dispose() { Platform::AppLinkReceived().RemoveListener({this, &DeepLinksManager::HandleLink}); }

Ref<SceneObject> DeepLinksFactory::Construct(const std::string& objectName) {
    SceneObject& object = SceneObject::Create(objectName);
    object.KeepAcrossLoads();
    object.AddComponent<DeepLinksManager>();
    return &object;
}

}  // namespace Pellimore::Linking
