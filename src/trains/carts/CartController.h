#pragma once

#include "engine/content/ContentReference.h"
#include "engine/scene/SceneComponent.h"

class Cart;
class FollowableRailcar;
class ObjectTemplate;
class TrainCharacter;
class TrainMovementController;

namespace Cindergrove::Scripts::Carts {

/// The carts of a journey. Nothing is called back when there are none, or when one fails to load.
class CartController : public SceneComponent {
public:
    enum class CartType { Cave, Recycle, FlatBed, Birthday, Marlisk, Quisset, LivestockCart, HumansCart };
    using Carts = std::vector<Ref<Cart>>;

    static void Describe(TypeBuilder<CartController>& type);

    int CartsCount() const { return static_cast<int>(cartTypesList.size()); }
    /// Loads and makes one cart, without coupling it.
    void SetupCart(Ref<FollowableRailcar> followableRailcar, Ref<TrainMovementController> mainTrainMovementController,
                   int cartIndex, Action<int, Ref<Cart>> callback);
    /// Makes them all, and couples them in the order of the list.
    void SetupAllCarts(Ref<TrainCharacter> trainCharacter, Ref<TrainMovementController> mainTrainMovementController,
                       Action<const Carts&> callback);

    bool hasCart = false;

private:
    AssetReference<ObjectTemplate> GetCartTypeOnIndex(int cartIndex) const;

    std::vector<CartType> cartTypesList;
    AssetReference<ObjectTemplate> caveCartTemplateAsset;
    AssetReference<ObjectTemplate> recycleCartTemplateAsset;
    AssetReference<ObjectTemplate> flatbedCartTemplateAsset;
    AssetReference<ObjectTemplate> birthdayTemplateAsset;
    AssetReference<ObjectTemplate> marliskTemplateAsset;
    AssetReference<ObjectTemplate> quissetTemplateAsset;
    AssetReference<ObjectTemplate> livestockCartTemplateAsset;
    AssetReference<ObjectTemplate> humansCartTemplateAsset;
};

}  // namespace Cindergrove::Scripts::Carts

using Cindergrove::Scripts::Carts::CartController;
