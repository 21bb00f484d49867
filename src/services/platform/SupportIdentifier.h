#pragma once

#include "core/Singleton.h"

/// The device's store of secrets, which this platform lacks.
namespace KeyChainServiceHandler {

inline std::string GetKeyChainSession(std::string_view, std::string_view, std::string_view, bool) {
    return "no-key-chain";
}
inline void SetKeyChainSession(std::string_view, std::string_view, std::string_view, std::string_view) {}
inline void DeleteUserSession(std::string_view, std::string_view, std::string_view) {}

}  // namespace KeyChainServiceHandler

/// An identifier for support cases, which the maker's apps share through a file.
class SupportIdentifierService : public Singleton<SupportIdentifierService> {
public:
    static constexpr const char* KEY_NAME = "uuid";
    static constexpr const char* GROUP_NAME = "com.quillane.shared";
    static constexpr const char* SERVICE_NAME = "com.quillane.support";

    static const std::string& GetUUID();
    static void SetUUID(const std::string& uuid);
    static void ClearUUID();

private:
    void OnStarted() override;
    void onDataRetrieved(std::string data);
};

/// Shows the identifier in the label beside it.
class SupportIdentifierController : public SceneComponent {
public:
    static void SetUUID(std::string uuid);
    static bool HasUUID();

private:
    void OnStarted() override;
};
