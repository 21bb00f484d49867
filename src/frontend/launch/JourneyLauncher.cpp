/*
 * Takes the player from the menu into a journey's scene. `Begin` opens the loading panel, whose
 * callback starts the download; that ends in `GoToScene`, in a question about carrier data, or in
 * `Fail`. Refusing the question and failing both go through `Abandon`, which brings the menu back.
 * The callbacks carry copies of the `JourneyLaunch`, so flags they must share are held by shared
 * pointers.
 */
#include "frontend/launch/JourneyLauncher.h"

#include "core/context/GameContext.h"
#include "engine/platform/Device.h"
#include "frontend/panels/UIPanel.h"

namespace {

constexpr const char* CreatorModeId = "creator_mode";

}  // namespace

void JourneyLaunch::Begin(const PanelRequest& loadingPanel) const {
    // A journey without a thumbnail leaves the earlier sprite in place.
    if (journey->Thumbnail()) GameContext::LoadingJourneySprite = journey->Thumbnail();
    uiController->OpenPanel(loadingPanel, Unowned([*this](Ref<UIPanel>) { DownloadAndGoToScene(false); }));
}

void JourneyLaunch::ReportSelection() const { analyticsService->Send("journey_selected", "journey_id", journey->ID()); }

void JourneyLaunch::DownloadAndGoToScene(bool allowCarrierData) const {
    // Shared by the three callbacks: once a lost connection has ended the launch, a late success
    // or failure is ignored, so the scene can't load after the menu is back and `Fail` doesn't run
    // twice.
    const auto interrupted = std::make_shared<bool>(false);
    const auto complete = [*this, interrupted](ContentReference scene) {
        if (!*interrupted) GoToScene(scene);
    };
    const auto fail = [*this, interrupted](std::string reason) {
        if (*interrupted) return;
        Log::Warning("{}", reason);
        // This reason is a request for consent rather than a failure, so the loading panel stays
        // open while the player is asked.
        reason == IDownloadService::CarrierData ? AskAboutCarrierData() : Fail();
    };
    const auto watchConnection = [*this, interrupted](float fraction) {
        // At a fraction of 1 the download is complete, and losing the connection no longer
        // matters; at 0.5 it ends the launch.
        if (fraction >= 1 || *interrupted || Device::Reachability() != NetworkReachability::None) return;
        *interrupted = true;
        Log::Warning("Lost Connection while downloading.");
        Fail();
    };
    // Only the first asset is downloaded, and `at` throws if the journey has none.
    downloadService->DownloadAsset(journey->Assets().at(0), allowCarrierData, Unowned(complete), Unowned(fail),
                                   Unowned(watchConnection));
}

void JourneyLaunch::GoToScene(const ContentReference& scene) const {
    // Reported only here, after the download, so a launch abandoned on the way sends nothing from
    // this path.
    ReportSelection();
    if (journey->ID() == CreatorModeId) PrewarmCreatorMap();
    onOpening();
    scene.LoadSceneAsync();
}

/// The store reads the saved map when it is made; running a request to its end makes sure that has happened before the
/// creator's scene asks for it. The request holds the map at its first step and ends at its second, so no frame passes.
void JourneyLaunch::PrewarmCreatorMap() const {
    // Null unless the launch was given the service, and then there is nothing to read ahead.
    if (!journeyMakerPersistanceService) return;
    const auto request = journeyMakerPersistanceService->LoadTrackMap(true);
    while (request->MoveNext()) {
    }
}

/// Every way of dismissing the question but "yes" is a "no".
void JourneyLaunch::AskAboutCarrierData() const {
    const auto text = [&](const std::string& term) { return localizationService->GetLocalizedText(term); };
    const auto agreed = std::make_shared<bool>(false);
    const auto agree = [*this, agreed] {
        *agreed = true;
        // Starts over with carrier data allowed and a fresh `interrupted` flag.
        DownloadAndGoToScene(true);
    };
    // Counts on the "yes" action running before the dialog reports that it closed; otherwise a
    // "yes" would also abandon the launch.
    const auto closed = [*this, agreed] {
        if (!*agreed) Abandon();
    };
    dialogService->ShowOptions(text(useCarrierDataMessage), Unowned(closed),
                               {{text(yesMessage), Unowned(agree)}, {text(noMessage), {}}});
}

void JourneyLaunch::Fail() const {
    // The loading panel goes and `onAbandoned` runs before the message is shown.
    Abandon();
    dialogService->ShowDialog(localizationService->GetLocalizedText(downloadFailureMessage), {});
}

void JourneyLaunch::Abandon() const {
    uiController->CloseActivePanel();
    onAbandoned();
}

void JourneyLauncher::Describe(TypeBuilder<JourneyLauncher>& type) {
    using Self = JourneyLauncher;
    type.Inject(&Self::uiController);
    type.Inject(&Self::dialogService);
    type.Inject(&Self::localizationService);
    type.Inject(&Self::downloadService);
    type.Inject(&Self::analyticsService);
    type.Field("loadingPanelRequest", &Self::loadingPanelRequest);
    type.Field("downloadFailureMessage", &Self::downloadFailureMessage);
    type.Field("useCarrierDataMessage", &Self::useCarrierDataMessage);
    type.Field("yesMessage", &Self::yesMessage);
    type.Field("noMessage", &Self::noMessage);
    type.Field("onOpeningPanel", &Self::onOpeningPanel);
}

JourneyLaunch JourneyLauncher::Prepare(AssetRef<ContentData> journey, Action<> onAbandoned) {
    // The values are matched to the members by position, and many share a type, so a changed order
    // could compile and still mix up the texts. The last member, the creator's persistence
    // service, is left null here.
    return {uiController,
            dialogService,
            localizationService,
            downloadService,
            analyticsService,
            downloadFailureMessage,
            useCarrierDataMessage,
            yesMessage,
            noMessage,
            std::move(journey),
            Unowned([opening = onOpeningPanel] { opening.Invoke(); }),
            std::move(onAbandoned)};
}

void JourneyLauncher::Launch(AssetRef<ContentData> journey, Action<> onAbandoned) {
    Launch(Prepare(std::move(journey), std::move(onAbandoned)));
}

// Taking a prepared launch lets a subclass fill in or change members between `Prepare` and this
// call.
void JourneyLauncher::Launch(const JourneyLaunch& launch) const { launch.Begin(loadingPanelRequest->Request()); }
