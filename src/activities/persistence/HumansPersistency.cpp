/*
 * Stores passengers in two GameContext lists that share a seat key: one holds the kind, the other
 * the names of the clothes. Respawning seats the passengers first and dresses them a moment later,
 * finding each one again by that key. The clothing names are written by ClothingNames and taken
 * apart in RespawnClothingItems, so their format must change in both places.
 */
#include "activities/persistence/CartItemPersistency.h"
#include "core/context/GameContext.h"
#include "core/utils/Utils.h"
#include "engine/base/EnumName.h"
#include "trains/journey/JourneyController.h"
#include "world/clothing/HumanClothing.h"
#include "world/passengers/Human.h"

namespace {

using ClothingType = HumanClothing::ClothingType;

template <class Record>
bool HasKey(const std::vector<Record>& records, int key) {
    return std::ranges::any_of(records, [key](const Record& record) { return record.first == key; });
}

// Gives one "kind_id" string for each distinct item. The same kind with another id is kept, an
// exact repeat is dropped, and empty entries are skipped.
std::vector<std::string> ClothingNames(const Human& human) {
    std::vector<std::string> names;
    for (const Ref<HumanClothing>& item : human.GetClothingItems()) {
        if (!item) continue;
        std::string name = EnumName(item->TypeOfClothing()) + "_" + std::to_string(item->ItemID());
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

// The key is the seat's index, or -1 for a passenger whose attach point is not a CartAttachPoint.
// All such passengers share that one key.
int SeatKey(const Human& human) {
    const Ref<CartAttachPoint> seat = human.GetAttachPoint().As<CartAttachPoint>();
    return seat ? seat->AttachpointIndex() : -1;
}

}  // namespace

void HumansPersistency::Describe(TypeBuilder<HumansPersistency>& type) {
    type.Base<CartItemPersistency>();
    type.Field("humansTemplates", &HumansPersistency::humansTemplates);
}

void HumansPersistency::SaveIntoGameContext() {
    const std::vector<Ref<Human>> humans = journeyController->GetHumansAttached();
    auto& kinds = GameContext::humansInCartPersistant;
    auto& clothing = GameContext::clothingItemsPersistant;
    // Both lists are emptied and refilled together, so each saved key has one entry in either.
    kinds.clear();
    clothing.clear();
    for (const Ref<Human>& human : humans) {
        const int key = SeatKey(*human);
        // One passenger to a key: a second off the numbered seats is left behind, and the rest still go.
        if (HasKey(kinds, key)) continue;
        kinds.emplace_back(key, EnumName(human->CurrentType));
        clothing.emplace_back(key, ClothingNames(*human));
    }
}

void HumansPersistency::RespawnItemsInCart() {
    if (GameContext::humansInCartPersistant.empty()) return;
    for (const auto& [key, kind] : GameContext::humansInCartPersistant) {
        const auto humanTemplate = std::ranges::find_if(humansTemplates, [&](const AssetRef<ObjectTemplate>& each) {
            return EnumName(each->Prototype().GetComponent<Human>()->CurrentType) == kind;
        });
        // A kind without a template is skipped; its clothes then find no passenger of its own to
        // go to.
        if (humanTemplate == humansTemplates.end()) continue;
        const Ref<Human> human = Instantiate<Human>(*humanTemplate, GetTransform());
        journeyController->AttachHumanToCartAttachPoint(human, key);
    }
    // Clothes are put on by looking passengers up at their seats, so this has to run after the
    // attaching above.
    constexpr float DressAfterSeconds = 0.1f;
    StartRoutine(Quobbin::Utils::DoAfter(DressAfterSeconds, [this] { RespawnClothingItems(); }));
}

void HumansPersistency::RespawnClothingItems() {
    auto& clothing = GameContext::clothingItemsPersistant;
    for (const auto& [key, names] : clothing) {
        const Ref<Human> human = journeyController->GetHumanAtCartIndex(key);
        for (const std::string& name : names) {
            // Splits at the first underscore: "Kind_12" gives the type name "Kind" and the id 12.
            // A kind whose own name held an underscore would be cut too early. Without an
            // underscore the whole string is the type name and the id is -1.
            const std::size_t cut = name.find('_');
            const std::optional<ClothingType> type = ParseEnum<ClothingType>(name.substr(0, cut));
            const int itemID = cut == std::string::npos ? -1 : std::atoi(name.c_str() + cut + 1);
            // An empty seat or an unknown kind loses just that item, and the loop goes on.
            if (human && type) human->RespawnClothingItem(*type, itemID);
        }
    }
    clothing.clear();
}
