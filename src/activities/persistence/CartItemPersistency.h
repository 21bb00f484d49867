#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/loading/ObjectTemplate.h"

class JourneyController;

namespace Cindergrove::Scripts::Interactions {

/// Carries what rides in the cart into the next journey part: it writes it down as the part ends, and puts it back
/// once the next scene's cart is coupled.
class CartItemPersistency : public SceneComponent {
public:
    static void Describe(TypeBuilder<CartItemPersistency>& type);

    virtual void RespawnItemsInCart() = 0;
    virtual void SaveIntoGameContext() = 0;

protected:
    /// Listens before the journey starts, since cached carts are coupled at once.
    void OnStarted() override;
    void OnDestroyed() override;

    Ref<JourneyController> journeyController;

private:
    void HandleOnCartSetted() { RespawnItemsInCart(); }
    void HandleOnJourneyNextPartReached() { SaveIntoGameContext(); }
};

/// The cart's crystals, by size.
class CrystalItemPersistency : public CartItemPersistency {
public:
    static void Describe(TypeBuilder<CrystalItemPersistency>& type);

    void RespawnItemsInCart() override;
    void SaveIntoGameContext() override;

private:
    std::vector<AssetRef<ObjectTemplate>> crystalsTemplates;  ///< One for each size.
};

/// The passengers on the train's seats, by kind, and what they wear.
class HumansPersistency : public CartItemPersistency {
public:
    static void Describe(TypeBuilder<HumansPersistency>& type);

    void RespawnItemsInCart() override;
    void SaveIntoGameContext() override;

private:
    void RespawnClothingItems();

    std::vector<AssetRef<ObjectTemplate>> humansTemplates;
};

/// Marks a piece of winter clothing by its kind. Nothing reads it yet.
class ClothingPersistableItem : public SceneComponent {
public:
    enum class ClothingType { WinterHat, WinterHat2, WinterHat3, None };

    static void Describe(TypeBuilder<ClothingPersistableItem>& type) {
        type.Field("CurrentType", &ClothingPersistableItem::CurrentType);
    }

    ClothingType CurrentType = ClothingType::None;

private:
    void OnStarted() override {}
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::CartItemPersistency;
using Cindergrove::Scripts::Interactions::ClothingPersistableItem;
using Cindergrove::Scripts::Interactions::CrystalItemPersistency;
using Cindergrove::Scripts::Interactions::HumansPersistency;
