/*
 * Switches the lamps of the carousel's engines, shades the scene while one is lit, and marks
 * content that cannot be played. A lamp changes by a tap through Trigger or by a direct call to
 * TurnLight, and the shade finds out by asking the lamps on every frame.
 */
#include "frontend/carousel/CarouselLights.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"

void MainMenuCharacterSpotlight::Describe(TypeBuilder<MainMenuCharacterSpotlight>& type) {
    type.Base<InteractionBase>();
    type.Field("lampLight", &MainMenuCharacterSpotlight::lampLight);
    type.Field("touchCollider", &MainMenuCharacterSpotlight::touchCollider);
    type.Property("IsLightOn", &MainMenuCharacterSpotlight::IsLightOn);
}

void MainMenuCharacterSpotlight::Trigger() {
    started.Trigger();
    TurnLight(!turnedOn);
    finished.Trigger();
}

void MainMenuCharacterSpotlight::TurnLight(bool on) {
    constexpr const char* Click = "cgv_main_menu_sfx_character_light_on";
    turnedOn = on;
    if (lampLight) lampLight->SetActive(on);
    // Only switching on is heard and logged; switching off ends here.
    if (!on) return;
    Audio::Get().Play(Click);
    Log::Info("{}", Click);
}

void MainMenuCharacterSpotlight::SetLightColliderActive(bool active) { touchCollider->SetEnabled(active); }

void ShadeOverlayController::Describe(TypeBuilder<ShadeOverlayController>& type) {
    type.Field("overlayShade", &ShadeOverlayController::overlayShade);
}

// The lamps are stored before the routine that reads them starts. The routine never ends, so this
// is meant to be called once per controller.
void ShadeOverlayController::Initialize(std::vector<Ref<MainMenuCharacterSpotlight>> lamps) {
    spotlights = std::move(lamps);
    StartRoutine(FollowLamps());
}

TimedRoutine ShadeOverlayController::FollowLamps() {
    while (true) {
        // A null lamp counts as unlit, and with no lamps at all the shade stays off.
        overlayShade->SetActive(std::ranges::any_of(spotlights, [](auto lamp) { return lamp && lamp->IsLightOn(); }));
        co_await NextFrame();
    }
}

namespace Pellimore::Utils {

void ContentAvailabilityFeedback::Describe(TypeBuilder<ContentAvailabilityFeedback>& type) {
    type.Field("image", &ContentAvailabilityFeedback::image);
    type.Field("unavailableSprite", &ContentAvailabilityFeedback::unavailableSprite);
    type.Field("hideWhenAvailable", &ContentAvailabilityFeedback::hideWhenAvailable);
}

void ContentAvailabilityFeedback::SetAvailability(bool available) {
    // Available content clears the override sprite.
    image->SetOverrideSprite(available ? nullptr : unavailableSprite);
    // Without hideWhenAvailable the image object's active state is left as it is.
    if (hideWhenAvailable) image->GetObject().SetActive(!available);
}

}  // namespace Pellimore::Utils
