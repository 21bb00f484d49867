/*
 * Shows a campaign as tiles, one for each product, under the holder. The two services are static,
 * so panels share them, and the first one created builds whichever is absent. Creation must
 * therefore come before the start, whose routine asks the service for the campaign, waits for it
 * frame by frame and fills the holder.
 */
#include "frontend/promotion/CrossPromoPanel.h"

#include "engine/base/StaticReset.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "frontend/promotion/CrosspromoProductView.h"

namespace Pellimore::CrossPromoUI {
namespace {

const StaticReset reset([] {
    CrossPromoPanel::crosspromoService = nullptr;
    CrossPromoPanel::iconDownloadService = nullptr;
});

}  // namespace

void CrossPromoPanel::Describe(TypeBuilder<CrossPromoPanel>& type) {
    type.Field("crosspromoBuilder", &CrossPromoPanel::crosspromoBuilder);
    type.Field("productViewTemplate", &CrossPromoPanel::productViewTemplate);
    type.Field("productHolder", &CrossPromoPanel::productHolder);
    type.Property("initializationDone", &CrossPromoPanel::initializationDone);
    type.Property("tileCount",
                  [](const CrossPromoPanel& self) { return self.productHolder->GetTransform().ChildCount(); });
}

void CrossPromoPanel::OnCreated() {
    crosspromoBuilder->Init();
    if (!crosspromoService) crosspromoService = crosspromoBuilder->BuildCrossPromoService();
    if (!iconDownloadService) iconDownloadService = crosspromoBuilder->BuildIconDownloadService();
}

void CrossPromoPanel::OnStarted() {
    startRunned = true;
    StartRoutine(ShowCampaign());
}

void CrossPromoPanel::OnActivated() {
    // An activation that comes before the start does nothing, since `OnStarted` runs the routine
    // itself. Later ones run it again only while no campaign has been received, so the tiles are
    // not added twice.
    if (startRunned && !initializationDone && !runningCampaign) StartRoutine(ShowCampaign());
}

TimedRoutine CrossPromoPanel::ShowCampaign() {
    const auto request = crosspromoService->GetCampaign();
    // A request that already holds its campaign skips the loop, and its tiles appear without a
    // frame's wait.
    if (!request->GetCampaign()) {
        while (request->MoveNext()) co_await NextFrame();
    }
    runningCampaign = request->GetCampaign();
    for (const auto& product : runningCampaign->Products) {
        const Ref<SceneObject> tile = Instantiate(productViewTemplate, &productHolder->GetTransform());
        tile->GetComponent<CrosspromoProductView>()->Init(product, iconDownloadService);
    }
    initializationDone = true;
}

}  // namespace Pellimore::CrossPromoUI
