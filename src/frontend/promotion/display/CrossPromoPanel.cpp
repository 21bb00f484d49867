/*
 * Fills a panel with one tile for each product of the campaign. `OnStarted` runs `ShowCampaign`,
 * which waits for the shared service's request and then creates the tiles in one go; `OnActivated`
 * runs it again if an earlier run was cut short while waiting.
 */
#include "frontend/promotion/display/CrossPromoPanel.h"

#include "engine/base/StaticReset.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "frontend/promotion/display/CrosspromoProductView.h"

namespace Pellimore::CrossPromoUI {
namespace {

const StaticReset reset([] { CrossPromoPanel::services = {}; });

}  // namespace

void CrossPromoPanel::Describe(TypeBuilder<CrossPromoPanel>& type) {
    type.Field("crosspromoBuilder", &CrossPromoPanel::crosspromoBuilder);
    type.Field("productViewTemplate", &CrossPromoPanel::productViewTemplate);
    type.Field("productHolder", &CrossPromoPanel::productHolder);
    type.Property("initializationDone", &CrossPromoPanel::initializationDone);
    type.Property("tileCount",
                  [](const CrossPromoPanel& self) { return self.productHolder->GetTransform().ChildCount(); });
}

void CrossPromoPanel::OnCreated() { services.BuildOnce(*crosspromoBuilder); }

void CrossPromoPanel::OnStarted() {
    startRunned = true;
    StartRoutine(ShowCampaign());
}

void CrossPromoPanel::OnActivated() {
    // A run that got its campaign is not repeated, as that would add its tiles a second time.
    if (startRunned && !initializationDone && !runningCampaign) StartRoutine(ShowCampaign());
}

TimedRoutine CrossPromoPanel::ShowCampaign() {
    const auto request = services.crosspromoService->GetCampaign();
    co_await StartRoutine(AwaitCampaign(request));
    const std::shared_ptr<const Crosspromo::Campaign> campaign = request->GetCampaign();
    runningCampaign = campaign;
    // Without a campaign the loop goes over an empty list, and the panel still counts as done.
    for (const auto& product : campaign ? campaign->Products : decltype(campaign->Products)()) {
        const Ref<SceneObject> tile = Instantiate(productViewTemplate, &productHolder->GetTransform());
        // The template must carry a `CrosspromoProductView`, which fetches its icon through the
        // shared service.
        tile->GetComponent<CrosspromoProductView>()->Init(product, services.iconDownloadService);
    }
    initializationDone = true;
}

}  // namespace Pellimore::CrossPromoUI
