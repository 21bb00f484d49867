#pragma once

#include "engine/routines/Waits.h"
#include "frontend/promotion/CrossPromoBuilder.h"

namespace Pellimore::CrossPromoUI {

/// The campaign and icon services that every display of one kind shares for the run.
struct SharedServices {
    /// From the first display's builder; later ones use those.
    void BuildOnce(Crosspromo::CrossPromoBuilder& builder);

    std::shared_ptr<Crosspromo::ICrosspromoService> crosspromoService;
    std::shared_ptr<Crosspromo::IIconDownloadService> iconDownloadService;
};

/// Asks for the campaign and waits for it: `campaign` is null when there is none.
TimedRoutine AwaitCampaign(std::shared_ptr<Crosspromo::ICrosspromoService> service,
                           std::shared_ptr<const Crosspromo::Campaign>& campaign);

}  // namespace Pellimore::CrossPromoUI
