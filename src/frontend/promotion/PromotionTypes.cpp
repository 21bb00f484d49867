#include "frontend/promotion/PromotionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "frontend/promotion/CrossPromoCTADisplay.h"
#include "frontend/promotion/CrossPromoPanel.h"
#include "frontend/promotion/CrossPromotionSwitch.h"
#include "frontend/promotion/CrosspromoProductView.h"
#include "frontend/promotion/GridLayoutResizer.h"

void RegisterPromotionTypes(TypeRegistry& types) {
    using namespace Pellimore::Crosspromo;
    using namespace Pellimore::CrossPromoUI;
    types.Add<CrossPromoBuilder, NullLocalizationService, CGVLocalizationService>();
    types.Add<HostService, CrosspromoProductView, CrossPromoPanel, CrossPromoCTADisplay, GridLayoutResizer,
              CrossPromotionSwitch>();
}
