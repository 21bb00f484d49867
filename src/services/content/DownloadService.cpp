/*
 * Takes each request through a size query, checks of network and free space, and then the download
 * itself. Both public overloads fill in a Request and hand it to Begin, which leads on to
 * HandleSize and Fetch. Outcomes mostly go into a queue that OnFrame empties one at a time; a
 * single asset with nothing to fetch is completed directly.
 */
#include "services/content/DownloadService.h"

#include <fmt/ranges.h>

#include "engine/content/ContentSystem.h"
#include "engine/platform/Device.h"
#include "services/platform/FileSystemUtils.h"

void DownloadService::Describe(TypeBuilder<DownloadService>& type) {
    type.Inject(&DownloadService::_popupService);
    type.Inject(&DownloadService::_localizationService);
}

std::string DownloadService::Request::Names() const { return fmt::format("{}", fmt::join(references, ", ")); }

void DownloadService::DownloadAsset(const ContentReference& assetReference, bool allowCarrierData,
                                    Action<ContentReference> completeCallback, Action<std::string> failureCallback,
                                    Action<float> downloadProgressCallback, Action<ContentOperation>) {
    // An empty callback stays an empty action, which Enqueue drops, so it does not use up a frame.
    const Action<> complete = completeCallback ? Unowned([=] { completeCallback(assetReference); }) : Action<>();
    // The operation handle is left out of the request and stays empty.
    Begin({{assetReference}, allowCarrierData, true, complete, failureCallback, downloadProgressCallback});
}

void DownloadService::DownloadAsset(const References& assetReferences, bool allowCarrierData,
                                    Action<References> completeCallback, Action<std::string> failureCallback,
                                    Action<float> downloadProgressCallback,
                                    Action<ContentOperation> returnOperationHandle) {
    const Action<> complete = completeCallback ? Unowned([=] { completeCallback(assetReferences); }) : Action<>();
    Begin({assetReferences, allowCarrierData, false, complete, failureCallback, downloadProgressCallback,
           returnOperationHandle});
}

void DownloadService::Begin(const Request& request) {
    Log::Info("Requested DownloadAsset: {}", request.Names());
    const auto size = ContentSystem::Get().DownloadSize(request.references);
    // The request is captured by value, since the query may finish after the caller's arguments
    // are gone.
    size.OnCompleted({this, [this, request, size] {
                          size.Succeeded() ? HandleSize(request, size.Result()) : Fail(request, DownloadFailed);
                      }});
    request.returnOperationHandle(size);
}

void DownloadService::HandleSize(const Request& request, std::uint64_t bytes) {
    Log::Info("Download Size: {} - {}", request.Names(), bytes);
    if (bytes == 0) {
        request.progress(1);
        // A single asset's callback runs within this call, ahead of results already queued; a
        // list's waits its turn.
        return request.completesAtOnce ? request.complete() : Enqueue(request.complete);
    }
    const NetworkReachability network = Device::Reachability();
    // The first check that fails decides the reason: without a network, a full disk goes
    // unmentioned.
    if (network == NetworkReachability::None) return Fail(request, NoInternet);
    if (network == NetworkReachability::MobileData && !request.allowCarrierData) return Fail(request, CarrierData);
    // The free space must exceed the download: 500 bytes free are not enough for 500 bytes.
    if (bytes < FileSystemUtils::GetFreeDiskSpaceBytes()) return Fetch(request);

    Fail(request, StorageFull);
    // Of all the refusals, this one also tells the player, whatever the caller does with the
    // failure.
    _popupService->ShowDialog(_localizationService->GetLocalizedText("Errors/error_device_storage_full"), {});
}

void DownloadService::Fetch(const Request& request) {
    const ContentOperation download = ContentSystem::Get().Download(request.references);
    if (request.progress) StartRoutine(DownloadProgressRoutine(download, request.progress));
    // The second handle the caller gets; the first was the size query's, from Begin.
    request.returnOperationHandle(download);
    download.OnCompleted({this, [this, request, download] {
                              if (download.Succeeded()) {
                                  Log::Info("Download Completed: {}", request.Names());
                                  Enqueue(request.complete);
                              } else {
                                  Log::Info("Download Failed: {}", request.Names());
                                  Fail(request, DownloadFailed);
                              }
                          }});
}

TimedRoutine DownloadService::DownloadProgressRoutine(ContentOperation download, Action<float> report) {
    while (!download.IsDone()) {
        // The first report comes at once and the next ones every 0.2 seconds. None follows the end
        // of the download, so the last may be below 1.
        report(download.Progress());
        co_await Seconds(0.2f);
    }
}

void DownloadService::Fail(const Request& request, const char* reason) {
    // Keeping the bare pointer is enough, because the reasons passed in are string constants that
    // live as long as the program.
    if (request.fail) Enqueue(Unowned([fail = request.fail, reason] { fail(reason); }));
}

void DownloadService::Enqueue(Action<> result) {
    if (result) callbacks.push_back(std::move(result));
}

void DownloadService::OnFrame() {
    if (callbacks.empty()) return;
    const Action<> result = std::move(callbacks.front());
    // The result leaves the queue before it runs, so a callback may request further downloads,
    // whose results queue up behind those waiting.
    callbacks.pop_front();
    result();
}
