/*
 * Enters the promotion's types in the caller's registry: the three data assets that hold set-up
 * and texts, then the types of the display side. The two using-directives let names from both
 * promotion namespaces stand unqualified.
 */
#include "frontend/promotion/PromotionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "frontend/promotion/display/CrossPromoCTADisplay.h"
#include "frontend/promotion/display/CrossPromoPanel.h"
#include "frontend/promotion/display/CrossPromotionSwitch.h"
#include "frontend/promotion/display/CrosspromoProductView.h"
#include "frontend/promotion/display/GridLayoutResizer.h"

void RegisterPromotionTypes(TypeRegistry& types) {
    using namespace Pellimore::Crosspromo;
    using namespace Pellimore::CrossPromoUI;
    types.Add<CrossPromoBuilder, NullLocalizationService, CGVLocalizationService>();
    types.Add<HostService, CrosspromoProductView, CrossPromoPanel, CrossPromoCTADisplay, GridLayoutResizer,
              CrossPromotionSwitch>();
}
