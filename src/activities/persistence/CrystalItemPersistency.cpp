/*
 * Remembers the cart's crystals as a list of size names in GameContext, and builds new ones from
 * the matching templates. The list keeps order and repeats, so two crystals of one size come back
 * as two.
 */
#include "activities/crystals/CrystalsDraggableObject.h"
#include "activities/persistence/CartItemPersistency.h"
#include "core/context/GameContext.h"
#include "engine/base/EnumName.h"
#include "trains/journey/JourneyController.h"

void CrystalItemPersistency::Describe(TypeBuilder<CrystalItemPersistency>& type) {
    type.Base<CartItemPersistency>();
    type.Field("crystalsTemplates", &CrystalItemPersistency::crystalsTemplates);
}

void CrystalItemPersistency::SaveIntoGameContext() {
    std::vector<std::string>& saved = GameContext::journeyPersistantItems;
    // Cleared before the cart check, so a part that ends without a cart does not pass on crystals
    // from an earlier one.
    saved.clear();
    const Ref<ItemContainer> cart = journeyController->CartItemContainer();
    if (!cart) return;
    for (const Ref<DraggableObject>& item : cart->Items()) {
        if (const Ref<CrystalsDraggableObject> crystal = item.As<CrystalsDraggableObject>()) {
            saved.push_back(EnumName(crystal->Size()));
        }
    }
}

void CrystalItemPersistency::RespawnItemsInCart() {
    std::vector<std::string>& saved = GameContext::journeyPersistantItems;
    const Ref<ItemContainer> cart = journeyController->CartItemContainer();
    // Without a cart the list is kept, ready for a later call.
    if (saved.empty() || !cart) return;
    for (const std::string& sizeName : saved) {
        const auto crystalTemplate = std::ranges::find_if(crystalsTemplates, [&](const AssetRef<ObjectTemplate>& each) {
            // The size is read from the template's prototype, so nothing is instantiated to
            // compare; every template must carry a CrystalsDraggableObject.
            return EnumName(each->Prototype().GetComponent<CrystalsDraggableObject>()->Size()) == sizeName;
        });
        if (crystalTemplate == crystalsTemplates.end()) continue;
        const Ref<CrystalsDraggableObject> crystal =
            Instantiate<CrystalsDraggableObject>(*crystalTemplate, GetTransform());
        cart->ItemReceived(crystal, 0);
        crystal->OnCrystalAddedToContainer();
    }
    // Emptied so that another coupled cart does not receive the same crystals again.
    saved.clear();
}
