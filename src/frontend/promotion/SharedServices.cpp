/*
 * Fills the shared services from the first builder to come, and waits out a campaign request frame
 * by frame.
 */
#include "frontend/promotion/SharedServices.h"

namespace Pellimore::CrossPromoUI {

void SharedServices::BuildOnce(Crosspromo::CrossPromoBuilder& builder) {
    builder.Init();
    if (!crosspromoService) crosspromoService = builder.BuildCrossPromoService();
    if (!iconDownloadService) iconDownloadService = builder.BuildIconDownloadService();
}

TimedRoutine AwaitCampaign(std::shared_ptr<Crosspromo::ICampaignRequest> request) {
    // A campaign that is already there costs no frame.
    if (request->GetCampaign()) co_return;
    while (request->MoveNext()) co_await NextFrame();
}

}  // namespace Pellimore::CrossPromoUI
