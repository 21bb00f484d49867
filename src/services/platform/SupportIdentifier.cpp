/*
 * Keeps a support identifier in memory and in a shared file, and shows it in a label. On start the
 * service asks for the file, and the text that arrives passes through SetUUID, which updates both
 * static copies and stores it again.
 */
#include "services/platform/SupportIdentifier.h"

#include "engine/base/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/ui/graphics/Label.h"

namespace {

constexpr const char* SharedFile = "uuid.txt";

std::string mUUID;
std::string shownUUID;
// Both copies are cleared together, so that the service and the controller keep agreeing.
const StaticReset reset([] { mUUID = shownUUID = ""; });

}  // namespace

const std::string& SupportIdentifierService::GetUUID() { return mUUID; }

void SupportIdentifierService::SetUUID(const std::string& uuid) {
    mUUID = uuid;
    SupportIdentifierController::SetUUID(uuid);
    Log::Info("[SupportIdentifierService::SetUUID] Saving new Support Identifier {}.", uuid);
    Log::Info("[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID");
    Platform::Services().sharedFiles->Store(SharedFile, uuid);
    Log::Info("[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID operation done");
}

void SupportIdentifierService::ClearUUID() {
    KeyChainServiceHandler::DeleteUserSession(KEY_NAME, GROUP_NAME, SERVICE_NAME);
    // Stores empty text in the shared file, which onDataRetrieved later takes as no identifier.
    SetUUID("");
}

void SupportIdentifierService::OnStarted() {
    ISharedFiles& files = *Platform::Services().sharedFiles;
    files.EnableLogging();
    files.Retrieve(SharedFile, {this, &SupportIdentifierService::onDataRetrieved});
}

void SupportIdentifierService::onDataRetrieved(std::string data) {
    if (!data.empty()) SetUUID(data);
}

void SupportIdentifierController::SetUUID(std::string uuid) { shownUUID = std::move(uuid); }

bool SupportIdentifierController::HasUUID() { return !shownUUID.empty(); }

void SupportIdentifierController::OnStarted() {
    // The label is filled once, so the identifier has to be set before this runs.
    if (const auto label = GetObject().GetComponent<Label>()) label->SetText(shownUUID);
}
