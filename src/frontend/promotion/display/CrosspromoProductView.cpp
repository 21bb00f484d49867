/*
 * Fills one tile from a product, loads its icon over several frames and opens its page on request.
 * Init sets the texts and tabs and starts LoadIcon; initializationDone turns true only when that
 * routine reaches its end. Activation uses the flag to choose between refreshing the texts and
 * starting Init again.
 */
#include "frontend/promotion/display/CrosspromoProductView.h"

#include "engine/platform/AddressOpener.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace Pellimore::CrossPromoUI {

void CrosspromoProductView::Describe(TypeBuilder<CrosspromoProductView>& type) {
    using Self = CrosspromoProductView;
    type.Field("title", &Self::title);
    type.Field("icon", &Self::icon);
    type.Field("loadingIcon", &Self::loadingIcon);
    type.Field("failToLoadIcon", &Self::failToLoadIcon);
    type.Field("hostUIService", &Self::hostUIService);
    type.Field("localizationService", &Self::localizationService);
    type.Field("saveTab", &Self::saveTab);
    type.Field("saveTabText", &Self::saveTabText);
    type.Field("preorderTab", &Self::preorderTab);
    type.Field("preorderTabText", &Self::preorderTabText);
    type.Property("initializationDone", &Self::initializationDone);
    type.Property("linksOpened", &Self::linksOpened);
    type.Operation("OpenProductLink", &Self::OpenProductLink);
}

const ILocalizationService* CrosspromoProductView::Texts() const {
    // Gives null when no asset is set or when it does not implement the interface;
    // UpdateLocalizedText then falls back to the product's own name and empty tab texts.
    return dynamic_cast<const ILocalizationService*>(localizationService.Get());
}

// Both pointers must be set: the product is read here at once, and LoadIcon calls the icon
// service.
void CrosspromoProductView::Init(std::shared_ptr<const IProduct> newProduct,
                                 std::shared_ptr<IIconDownloadService> icons) {
    product = std::move(newProduct);
    iconDownloadService = std::move(icons);
    UpdateLocalizedText();
    // A pre-order hides the sale tab even when there is an offer, so at most one of the two tabs
    // shows.
    saveTab->SetActive(product->HasPromotionalOffer() && !product->InPreorder());
    preorderTab->SetActive(product->InPreorder());
    // The earlier load must stop first, or it could finish later and put the former product's icon
    // on this tile.
    pendingRoutine.Stop();
    initializationDone = false;
    pendingRoutine = StartRoutine(LoadIcon());
}

void CrosspromoProductView::OnActivated() {
    if (!product) return;
    if (initializationDone) return UpdateLocalizedText();
    // Init takes its arguments by value, so handing it the view's own members passes copies that
    // it can move back into them.
    Init(product, iconDownloadService);
}

void CrosspromoProductView::UpdateLocalizedText() {
    const ILocalizationService* texts = Texts();
    title->SetText(texts ? texts->GetLocalizedProductName(*product) : product->Name());
    saveTabText->SetText(texts ? texts->GetLocalizedText(LocalizationKey::Sale) : "");
    preorderTabText->SetText(texts ? texts->GetLocalizedText(LocalizationKey::Preorder) : "");
}

TimedRoutine CrosspromoProductView::LoadIcon() {
    loadingIcon->SetActive(true);
    const auto request = iconDownloadService->GetIconTexture(product, false);
    // A texture that is there already skips the wait; otherwise the request is stepped once a
    // frame until it has no more to do.
    if (!request->GetTexture()) {
        while (request->MoveNext()) co_await NextFrame();
    }
    const AssetRef<Texture> texture = request->GetTexture();
    // No texture after the wait means the load failed, and the stand-by sprite is shown.
    icon->SetSprite(texture ? MakeAsset<Sprite>(texture) : failToLoadIcon);
    loadingIcon->SetActive(false);
    pendingRoutine = nullptr;
    // Set after a failed load too, so activating the tile again does not ask for the icon once
    // more.
    initializationDone = true;
}

void CrosspromoProductView::OpenProductLink() {
    if (!product) return;
    if (!hostUIService) return OpenUrl();
    hostUIService->ShowAgeGate({this, [this](bool passed) {
                                    if (passed) OpenUrl();
                                }});
}

void CrosspromoProductView::OpenUrl() {
    // Counts only the openings that AddressOpener reports as done.
    if (AddressOpener::Open(product->Url())) ++linksOpened;
}

}  // namespace Pellimore::CrossPromoUI
