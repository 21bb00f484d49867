/*
 * Declares the scene component that turns a campaign into a grid of tiles, with references to a
 * builder, a tile template and the holder's rectangle.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "frontend/promotion/SharedServices.h"

class RectTransform;

namespace Pellimore::CrossPromoUI {

/// A grid of the campaign's apps, one tile each, in the parents' area.
class CrossPromoPanel : public SceneComponent {
public:
    static void Describe(TypeBuilder<CrossPromoPanel>& type);

    // One object for the whole program, so every panel reads the same services.
    static inline SharedServices services;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    TimedRoutine ShowCampaign();

    AssetRef<Crosspromo::CrossPromoBuilder> crosspromoBuilder;
    AssetRef<ObjectTemplate> productViewTemplate;
    Ref<RectTransform> productHolder;
    bool initializationDone = false;
    bool startRunned = false;
    // Shared ownership keeps the campaign alive for as long as the panel holds it.
    std::shared_ptr<const Crosspromo::Campaign> runningCampaign;
};

}  // namespace Pellimore::CrossPromoUI
