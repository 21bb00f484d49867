/*
 * Describes a promotion tile through a small interface, whose Init takes the product and the icon
 * service, and the scene component that implements it. Scene references are set through Describe,
 * while the product and the download service arrive later through Init.
 */
#pragma once

#include "frontend/promotion/HostService.h"
#include "frontend/promotion/IconDownloadService.h"
#include "frontend/promotion/PromotionTexts.h"

class Image;
class Label;
class Sprite;

namespace Pellimore::CrossPromoUI {

using Crosspromo::IIconDownloadService;

class ICrosspromoProductView {
public:
    virtual ~ICrosspromoProductView() = default;
    virtual void Init(std::shared_ptr<const IProduct> product, std::shared_ptr<IIconDownloadService> icons) = 0;
};

/// One app in the panel: its icon and title, a sale or pre-order tab, and its store page behind the gate.
class CrosspromoProductView : public SceneComponent, public ICrosspromoProductView {
public:
    static void Describe(TypeBuilder<CrosspromoProductView>& type);

    void Init(std::shared_ptr<const IProduct> newProduct, std::shared_ptr<IIconDownloadService> icons) override;
    void OpenProductLink();

private:
    void OnActivated() override;
    void UpdateLocalizedText();
    TimedRoutine LoadIcon();
    void OpenUrl();
    const ILocalizationService* Texts() const;

    Ref<Label> title;
    Ref<Image> icon;
    Ref<SceneObject> loadingIcon;
    AssetRef<Sprite> failToLoadIcon;
    Ref<IHostUIService> hostUIService;
    // Held as a plain data asset; Texts casts it to ILocalizationService on each use.
    AssetRef<DataAsset> localizationService;
    Ref<SceneObject> saveTab;
    Ref<Label> saveTabText;
    Ref<SceneObject> preorderTab;
    Ref<Label> preorderTabText;

    // True once LoadIcon has run to its end, with or without a texture.
    bool initializationDone = false;
    // The running icon load, kept so that a new Init can stop it.
    RoutineHandle pendingRoutine;
    // Null until Init; activation and OpenProductLink do nothing before then.
    std::shared_ptr<const IProduct> product;
    std::shared_ptr<IIconDownloadService> iconDownloadService;
    int linksOpened = 0;  ///< For playtest.
};

}  // namespace Pellimore::CrossPromoUI
