/*
 * Declares the download interface that callers depend on, the scene component that implements it,
 * and the installer that binds the two together. A request holds its callbacks along with its
 * references and travels through the private steps until one of its results is queued. OnFrame
 * then delivers from that queue, so callers should expect most answers in a later frame.
 */
#pragma once

#include <deque>

#include "engine/content/ContentReference.h"
#include "engine/scene/Installer.h"
#include "services/dialogs/ModalDialogService.h"
#include "services/localization/LocalizationService.h"

namespace Pellimore::Downloading {

/// Brings onto the device what content references need. Any of the actions may be empty.
class IDownloadService {
public:
    using References = std::vector<ContentReference>;

    // What a failure action is told.
    static constexpr const char* NoInternet = "NO_INTERNET";
    // Told when the device is on mobile data and the request did not allow that.
    static constexpr const char* CarrierData = "CARRIER_DATA_INTERNET";
    // Told after the network checks have passed, and accompanied by a dialog.
    static constexpr const char* StorageFull = "Device Storage is full. Can't complete download";
    // Stands for a failed size query as well as a failed download.
    static constexpr const char* DownloadFailed = "Failed to download the assets.";

    virtual ~IDownloadService() = default;
    /// Never calls `returnOperationHandle`.
    virtual void DownloadAsset(const ContentReference& assetReference, bool allowCarrierData,
                               Action<ContentReference> completeCallback, Action<std::string> failureCallback,
                               Action<float> downloadProgressCallback = {},
                               Action<ContentOperation> returnOperationHandle = {}) = 0;
    /// Hands over the size query's operation, and later the download's.
    virtual void DownloadAsset(const References& assetReferences, bool allowCarrierData,
                               Action<References> completeCallback, Action<std::string> failureCallback,
                               Action<float> downloadProgressCallback = {},
                               Action<ContentOperation> returnOperationHandle = {}) = 0;
};

/// Looks at the network and the free space first, and delivers one result a frame.
class DownloadService : public SceneComponent, public IDownloadService {
public:
    // Names the two services to inject, which are needed when storage runs out.
    static void Describe(TypeBuilder<DownloadService>& type);

    // The defaults belong to the interface: through a DownloadService itself, all six arguments
    // have to be given.
    void DownloadAsset(const ContentReference& assetReference, bool allowCarrierData,
                       Action<ContentReference> completeCallback, Action<std::string> failureCallback,
                       Action<float> downloadProgressCallback, Action<ContentOperation> returnOperationHandle) override;
    void DownloadAsset(const References& assetReferences, bool allowCarrierData, Action<References> completeCallback,
                       Action<std::string> failureCallback, Action<float> downloadProgressCallback,
                       Action<ContentOperation> returnOperationHandle) override;

private:
    // Copied into the callbacks of the operations, so it does not depend on the caller's objects
    // staying alive.
    struct Request {
        std::string Names() const;

        References references;
        bool allowCarrierData = false;
        // True for a single asset, false for a list.
        bool completesAtOnce = false;  ///< When there is nothing to fetch.
        Action<> complete;
        Action<std::string> fail;
        // Gets 1 when there is nothing to fetch, otherwise the fractions that the progress routine
        // reads.
        Action<float> progress;
        // Empty for a single asset, so that calling it does nothing.
        Action<ContentOperation> returnOperationHandle;
    };

    void OnFrame() override;
    void Begin(const Request& request);
    void HandleSize(const Request& request, std::uint64_t bytes);
    void Fetch(const Request& request);
    // Queues the reason, and does nothing when the request has no failure action.
    void Fail(const Request& request, const char* reason);
    void Enqueue(Action<> result);
    TimedRoutine DownloadProgressRoutine(ContentOperation download, Action<float> report);

    Ref<IModalDialogService> _popupService;
    Ref<ILocalizationService> _localizationService;
    std::deque<Action<>> callbacks;  ///< Like all of the content system, the main thread's alone.
};

class DownloadServiceInstaller : public Installer {
    void InstallBindings(Container& container) override {
        // The service is looked up on the installer's own object, so both components have to sit
        // on the same one.
        container.Bind<IDownloadService>(GetObject().GetComponent<IDownloadService>());
    }
};

}  // namespace Pellimore::Downloading

using Pellimore::Downloading::DownloadService;
using Pellimore::Downloading::DownloadServiceInstaller;
using Pellimore::Downloading::IDownloadService;
