#pragma once

#include "core/data/ContentData.h"
#include "creator/persistence/IJourneyMakerPersistanceService.h"
#include "engine/events/SceneEvent.h"
#include "frontend/panels/IUIController.h"
#include "services/analytics/AnalyticsService.h"
#include "services/content/DownloadService.h"

/// One way out of the menu: the loading panel, the download with its questions, and the scene. It is a value that its
/// callbacks carry along, because the tile that began it may be gone before it ends.
struct JourneyLaunch {
    void Begin(const PanelRequest& loadingPanel) const;
    void ReportSelection() const;

    Ref<IUIController> uiController;
    Ref<IModalDialogService> dialogService;
    Ref<ILocalizationService> localizationService;
    Ref<IDownloadService> downloadService;
    Ref<AnalyticsService> analyticsService;
    // Terms.
    std::string downloadFailureMessage;
    std::string useCarrierDataMessage;
    std::string yesMessage;
    std::string noMessage;

    AssetRef<ContentData> journey;
    Action<> onOpening;
    Action<> onAbandoned;
    /// Only the creator's tile has it: the saved creation is read before the scene loads.
    Ref<IJourneyMakerPersistanceService> journeyMakerPersistanceService;

private:
    void PrewarmCreatorMap() const;
    void DownloadAndGoToScene(bool allowCarrierData) const;
    void GoToScene(const ContentReference& scene) const;
    void AskAboutCarrierData() const;
    void Fail() const;
    void Abandon() const;
};

/// Base of the components that launch journeys.
class JourneyLauncher : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneyLauncher>& type);

protected:
    JourneyLaunch Prepare(AssetRef<ContentData> journey, Action<> onAbandoned);
    /// `onAbandoned` runs if the menu comes back.
    void Launch(AssetRef<ContentData> journey, Action<> onAbandoned);
    void Launch(const JourneyLaunch& launch) const;

    Ref<IUIController> uiController;
    SceneEvent<> onOpeningPanel;

private:
    Ref<IModalDialogService> dialogService;
    Ref<ILocalizationService> localizationService;
    Ref<IDownloadService> downloadService;
    Ref<AnalyticsService> analyticsService;
    AssetRef<PanelRequestData> loadingPanelRequest;
    std::string downloadFailureMessage;
    std::string useCarrierDataMessage;
    std::string yesMessage;
    std::string noMessage;
};
