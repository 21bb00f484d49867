/*
 * Asks the platform for runtime permissions and brings the answers back to the main thread.
 * RequestPermission wraps the two callbacks in a PermissionRequest; its answer puts a routine
 * maker in a static queue, and MainThreadQueue starts the routines from its own frame. One mutex
 * guards the queue, as answers may come from other threads.
 */
#include "frontend/review/Permissions.h"

#include "engine/base/StaticReset.h"
#include "engine/platform/Platform.h"

namespace Pellimore::PermissionManager {
namespace {

const StaticReset reset([] {
    // The queue is static and belongs to no instance, so it is emptied here, under the same lock
    // as its other uses.
    const std::scoped_lock lock(MainThreadQueue::lockObject);
    MainThreadQueue::queue.clear();
});

/// The answer comes a frame after the request, as the phone's own would.
TimedRoutine CallThenWaitAFrame(Action<> callback) {
    if (callback) callback();
    co_await NextFrame();
}

}  // namespace

void MainThreadQueue::Enqueue(RoutineMaker routine) {
    const std::scoped_lock lock(lockObject);
    // Stores only the maker; the routine itself is made and started in OnFrame, on the queue's
    // instance.
    queue.push_back([routine = std::move(routine)](MainThreadQueue& self) { self.StartRoutine(routine()); });
}

void MainThreadQueue::OnFrame() {
    const std::scoped_lock lock(lockObject);
    // Empties the whole queue in one frame, oldest entry first.
    while (!queue.empty()) {
        const auto action = std::move(queue.front());
        queue.pop_front();
        action(*this);
    }
}

PermissionRequest::PermissionRequest(std::string permission, Action<> onGranted, Action<> onDenied)
    : permissionID(std::move(permission)),
      requestID(RequestId),
      onGrantedCallback(std::move(onGranted)),
      onDeniedCallback(std::move(onDenied)) {}

void PermissionRequest::Answer(Action<> callback) {
    // Captures a copy of the callback, so the request object may be gone by the time the routine
    // runs.
    MainThreadQueue::Enqueue([callback] { return CallThenWaitAFrame(callback); });
}

void PermissionRequest::onGranted() { Answer(onGrantedCallback); }

void PermissionRequest::onDenied() { Answer(onDeniedCallback); }

bool AndroidPermissionManager::IsPermissionGranted(const std::string& permission) {
    const auto& permissions = Platform::Services().permissions;
    if (!permissions) Log::Info("{}.isPermissionGranted cannot be asked", PermissionFragment);
    // Without a permissions service the answer is false.
    return permissions && permissions->IsPermissionGranted(permission);
}

void AndroidPermissionManager::RequestPermission(const std::string& permission, Action<> onGranted, Action<> onDenied) {
    const auto& permissions = Platform::Services().permissions;
    // Neither callback is called in this case.
    if (!permissions) return Log::Info("{}.requestPermission cannot be asked", PermissionFragment);
    MainThreadQueue::Instance();  // It must exist before an answer can come.
    permissions->RequestPermission(
        std::make_shared<PermissionRequest>(permission, std::move(onGranted), std::move(onDenied)));
}

}  // namespace Pellimore::PermissionManager
