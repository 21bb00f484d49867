#pragma once

#include <deque>
#include <mutex>

#include "engine/platform/services/PhoneServices.h"
#include "frontend/widgets/SingleInstances.h"

namespace Pellimore::PermissionManager {

/// Hands work from any thread to the next frame, in the order it came.
class MainThreadQueue : public Singleton<MainThreadQueue> {
public:
    using RoutineMaker = std::function<TimedRoutine()>;

    static void Describe(TypeBuilder<MainThreadQueue>&) {}

    /// Any thread.
    static void Enqueue(RoutineMaker routine);

    /// Any thread: what waits for the next frame.
    static inline std::deque<std::function<void(MainThreadQueue&)>> queue;
    static inline std::mutex lockObject;

private:
    void OnFrame() override;
};

/// What the phone is asked, and how it answers; its answers may come on any thread.
class PermissionRequest : public IPermissions::IRequest {
public:
    static constexpr int RequestId = 123;

    PermissionRequest(std::string permission, Action<> onGranted, Action<> onDenied);

    int getRequestID() const override { return requestID; }
    std::string getPermissionID() const override { return permissionID; }
    std::string getRationale() const override { return rationale; }
    void onGranted() override;
    void onDenied() override;

private:
    static void Answer(Action<> callback);

    std::string permissionID;
    int requestID = -1;
    std::string rationale = "temp";
    Action<> onGrantedCallback;
    Action<> onDeniedCallback;
};

/// The phone's runtime permissions.
namespace AndroidPermissionManager {

/// The phone's part that asks, which the platform's permissions stand for.
inline constexpr auto PermissionFragment = "com.quillane.permissionmanager.PermissionFragment";
inline constexpr auto PermissionRequestInterface =
    "com.quillane.permissionmanager.PermissionFragment$PermissionRequest";

bool IsPermissionGranted(const std::string& permission);
/// Main thread. One of the two is called at a later frame, if the phone answers.
void RequestPermission(const std::string& permission, Action<> onGranted, Action<> onDenied);

}  // namespace AndroidPermissionManager

}  // namespace Pellimore::PermissionManager
