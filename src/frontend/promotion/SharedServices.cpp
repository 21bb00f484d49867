#include "frontend/promotion/SharedServices.h"

namespace Pellimore::CrossPromoUI {

void SharedServices::BuildOnce(Crosspromo::CrossPromoBuilder& builder) {
    builder.Init();
    if (!crosspromoService) crosspromoService = builder.BuildCrossPromoService();
    if (!iconDownloadService) iconDownloadService = builder.BuildIconDownloadService();
}

TimedRoutine AwaitCampaign(std::shared_ptr<Crosspromo::ICrosspromoService> service,
                           std::shared_ptr<const Crosspromo::Campaign>& campaign) {
    const auto request = service->GetCampaign();
    if (!request->GetCampaign()) {
        while (request->MoveNext()) co_await NextFrame();
    }
    campaign = request->GetCampaign();
}

}  // namespace Pellimore::CrossPromoUI
