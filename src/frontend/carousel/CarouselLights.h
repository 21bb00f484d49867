#pragma once

#include "engine/assets/DataAsset.h"
#include "input/interactions/InteractionBase.h"

class Image;
class Sprite;

/// An engine's lamp, which a tap switches.
class MainMenuCharacterSpotlight : public InteractionBase {
public:
    static void Describe(TypeBuilder<MainMenuCharacterSpotlight>& type);

    void Trigger() override;
    void TurnLight(bool on);
    bool IsLightOn() const { return turnedOn; }
    void SetLightColliderActive(bool active);

private:
    Ref<SceneObject> lampLight;
    Ref<Collider> touchCollider;
    bool turnedOn = false;
};

/// Shades the scene while any lamp is on.
class ShadeOverlayController : public SceneComponent {
public:
    static void Describe(TypeBuilder<ShadeOverlayController>& type);
    void Initialize(std::vector<Ref<MainMenuCharacterSpotlight>> lamps);

private:
    TimedRoutine FollowLamps();

    std::vector<Ref<MainMenuCharacterSpotlight>> spotlights;
    Ref<SceneObject> overlayShade;
};

namespace Pellimore::Utils {

/// Marks the highlighted item whose content cannot be played now.
class ContentAvailabilityFeedback : public SceneComponent {
public:
    static void Describe(TypeBuilder<ContentAvailabilityFeedback>& type);
    void SetAvailability(bool available);

private:
    Ref<Image> image;
    AssetRef<Sprite> unavailableSprite;
    bool hideWhenAvailable = false;
};

}  // namespace Pellimore::Utils

using Pellimore::Utils::ContentAvailabilityFeedback;
