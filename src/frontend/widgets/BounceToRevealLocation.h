#pragma once

#include "core/data/ContentData.h"
#include "engine/render/resources/Sprite.h"
#include "engine/scene/SceneComponent.h"
#include "services/audio/AudioPlayer.h"

class Image;
class RectTransform;

namespace Cindergrove::Scripts::UI::Buttons {

/// A journey's tile on the scrolling map. The first time that it is wholly in view, it bounces and shows its picture.
class BounceToRevealLocation : public SceneComponent {
public:
    static void Describe(TypeBuilder<BounceToRevealLocation>& type);

    /// Bounds included.
    static bool IsImageFullyVisible(const RectTransform& scrollViewRect, const RectTransform& imageRect);
    void BounceToReveal();

private:
    void OnStarted() override;
    void OnFrame() override;
    bool IsAvailable() const { return journeyData->RequirementsMet(); }
    void ShowNewLocation();

    Ref<Image> image;
    AssetRef<Sprite> comingSoonSprite;
    AssetRef<Sprite> newLocationSprite;
    AssetRef<ContentData> journeyData;
    Ref<RectTransform> scrollViewRect;
    Ref<Image> lightRay;           ///< Behind the tile.
    Ref<AudioPlayer> audioPlayer;  ///< Optional.
    std::string preferenceKey;     ///< Holds 1 once seen.
    bool hasSeen = false;
};

}  // namespace Cindergrove::Scripts::UI::Buttons

using Cindergrove::Scripts::UI::Buttons::BounceToRevealLocation;
