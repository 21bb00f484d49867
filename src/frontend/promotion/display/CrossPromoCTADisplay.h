/*
 * Declares the icon strip: its scene settings, the services its instances share, and the flags by
 * which an activation tells whether to load, to resume cycling or to do nothing.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/SceneComponent.h"
#include "frontend/promotion/PromotionTexts.h"
#include "frontend/promotion/SharedServices.h"
#include "frontend/promotion/display/DisplaySlot.h"

namespace Pellimore::CrossPromoUI {

/// A strip that slides the campaign's small icons in one after another, with a "More From" slide after each group.
class CrossPromoCTADisplay : public SceneComponent {
public:
    static void Describe(TypeBuilder<CrossPromoCTADisplay>& type);

    static inline SharedServices services;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    // Clearing the flag lets the next activation start a new `Cycle`.
    void OnDeactivated() override { isCycling = false; }

    std::string MoreFrom() const;
    TimedRoutine StartUp();
    TimedRoutine Cycle();
    // Takes copies of the slots, which stay valid across frames.
    TimedRoutine Slide(DisplaySlot leaving, DisplaySlot entering);

    AssetRef<Crosspromo::CrossPromoBuilder> crosspromoBuilder;
    float timeBetweenIcons = 3;
    int displayGroupSize = 3;
    DisplaySlot slotA;
    DisplaySlot slotB;
    Ref<RectTransform> imageParent;
    AssetRef<Sprite> pellimoreLogo;
    AssetRef<DataAsset> localizationServiceObject;
    AnimationCurve animationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Points into the asset held by `localizationServiceObject`; may be null.
    const ILocalizationService* localizationService = nullptr;
    std::vector<DisplayData> displayList;
    bool isCycling = false;
    // Also set when no campaign came.
    bool initializationDone = false;
    // Set by `OnStarted`; activations before that start nothing.
    bool startRunned = false;
    int slidesShown = 0;  ///< For playtest.
};

}  // namespace Pellimore::CrossPromoUI
