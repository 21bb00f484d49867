#pragma once

#include "engine/routines/Waits.h"
#include "frontend/promotion/display/CrossPromoBuilder.h"

namespace Pellimore::CrossPromoUI {

/// The campaign and icon services that every display of one kind shares for the run.
struct SharedServices {
    /// From the first display's builder; later ones use those.
    void BuildOnce(Crosspromo::CrossPromoBuilder& builder);

    std::shared_ptr<Crosspromo::ICrosspromoService> crosspromoService;
    std::shared_ptr<Crosspromo::IIconDownloadService> iconDownloadService;
};

/// Waits until the request has its campaign, or has given up: then its `GetCampaign` is null.
TimedRoutine AwaitCampaign(std::shared_ptr<Crosspromo::ICampaignRequest> request);

}  // namespace Pellimore::CrossPromoUI
