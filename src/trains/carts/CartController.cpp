/*
 * Builds a train's carts from a list of types. The templates may finish loading in any order, so
 * `SetupAllCarts` gathers the carts in slots by their index and waits until the last slot is
 * filled. It then couples them from the engine backwards and calls back once with the whole list.
 * `SetupCart` does the work for a single cart: it loads the template, makes the cart, gives it the
 * engine's wheel texture and offers its container to the engine.
 */
#include "trains/carts/CartController.h"

#include "engine/base/Log.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "services/content/ContentAssetLoader.h"
#include "trains/carts/Cart.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/ProxyContainer.h"

namespace {

/// What is dropped on the engine goes into the first cart to arrive with a container.
void ForwardDrops(TrainCharacter& engine, const Cart& cart) {
    const auto container = cart.GetComponentInChildren<IContainer>();
    // An engine that already has a proxy keeps it, so the choice goes by order of loading and not
    // by place in the list.
    if (!container || engine.proxyContainer) return;
    Log::Info("Actually initializing cart container");
    engine.proxyContainer = engine.GetObject().AddComponent<ProxyContainer>();
    engine.proxyContainer->attachedContainer = container;
}

void Couple(const CartController::Carts& carts, Ref<FollowableRailcar> front, Ref<TrainMovementController> follower) {
    for (const Ref<Cart>& cart : carts) {
        cart->GetTransform().SetAsLastSibling();  // So each is placed after the one it follows, whichever loaded first.
        // The exchange hands over the railcar in front and makes this cart the next front. For
        // carts A, B and C, A follows the engine, B follows A and C follows B.
        cart->AttachCart(std::exchange(front, cart), follower);
    }
    // A is given B and C, so that `Cart::CartCollided` can couple them again behind it. The list
    // must not be empty here, which holds because a cart has to arrive before `Couple` is called.
    carts.front()->RegisterFollowingCarts({carts.begin() + 1, carts.end()});
}

}  // namespace

void CartController::Describe(TypeBuilder<CartController>& type) {
    type.Field("hasCart", &CartController::hasCart);
    type.Field("cartTypesList", &CartController::cartTypesList);
    type.Field("caveCartTemplateAsset", &CartController::caveCartTemplateAsset);
    type.Field("recycleCartTemplateAsset", &CartController::recycleCartTemplateAsset);
    type.Field("flatbedCartTemplateAsset", &CartController::flatbedCartTemplateAsset);
    type.Field("birthdayTemplateAsset", &CartController::birthdayTemplateAsset);
    type.Field("marliskTemplateAsset", &CartController::marliskTemplateAsset);
    type.Field("quissetTemplateAsset", &CartController::quissetTemplateAsset);
    type.Field("livestockCartTemplateAsset", &CartController::livestockCartTemplateAsset);
    type.Field("humansCartTemplateAsset", &CartController::humansCartTemplateAsset);
}

AssetReference<ObjectTemplate> CartController::GetCartTypeOnIndex(int cartIndex) const {
    // `at` throws on a bad index, but `SetupCart` has checked the range by then.
    switch (cartTypesList.at(cartIndex)) {
        case CartType::Cave: return caveCartTemplateAsset;
        case CartType::Recycle: return recycleCartTemplateAsset;
        case CartType::FlatBed: return flatbedCartTemplateAsset;
        case CartType::Birthday: return birthdayTemplateAsset;
        case CartType::Marlisk: return marliskTemplateAsset;
        case CartType::Quisset: return quissetTemplateAsset;
        case CartType::LivestockCart: return livestockCartTemplateAsset;
        case CartType::HumansCart: return humansCartTemplateAsset;
    }
    return {};
}

void CartController::SetupCart(Ref<FollowableRailcar>, Ref<TrainMovementController> mainTrainMovementController,
                               int cartIndex, Action<int, Ref<Cart>> callback) {
    if (!hasCart || cartIndex < 0 || cartIndex >= CartsCount()) return;
    // Captures by value, since the load may finish after this call has returned.
    const auto make = [=](const AssetRef<ObjectTemplate>& original) {
        const auto cart = Instantiate<Cart>(original);
        TrainCharacter& engine = *mainTrainMovementController->GetComponent<TrainCharacter>();
        cart->SetWheelTexture(engine.WheelTexture());
        ForwardDrops(engine, *cart);
        callback(cartIndex, cart);
    };
    ContentAssetLoader::LoadAsset<ObjectTemplate>(GetCartTypeOnIndex(cartIndex), {this, make});
}

void CartController::SetupAllCarts(Ref<TrainCharacter> trainCharacter,
                                   Ref<TrainMovementController> mainTrainMovementController,
                                   Action<const Carts&> callback) {
    // The slots are shared, so the copies of this callback handed to the separate loads all fill
    // the same list.
    const auto arrive = [=, carts = std::make_shared<Carts>(CartsCount())](int index, Ref<Cart> cart) {
        carts->at(index) = cart;
        // If three carts arrive in the order 2, 0, 1, the first two calls stop here and the third
        // couples them as 0, 1, 2.
        if (!std::ranges::all_of(*carts, [](const Ref<Cart>& slot) { return bool(slot); })) return;
        Couple(*carts, trainCharacter, mainTrainMovementController);
        callback(*carts);
    };
    for (int index = 0; index < CartsCount(); ++index)
        SetupCart(trainCharacter, mainTrainMovementController, index, {this, arrive});
}
