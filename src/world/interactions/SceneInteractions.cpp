/*
 * Small scene components that each do one thing when called: change scene, flip an object, swap a
 * button's picture or begin a smoke transition. The two interactions wrap their work in the
 * inherited started and finished events, both fired within one Trigger call.
 */
#include "world/interactions/SceneInteractions.h"

#include "engine/ui/graphics/Image.h"
#include "services/content/SmokeTransition.h"

void LoadSceneObjectInteraction::Describe(TypeBuilder<LoadSceneObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("sceneToLoad", &LoadSceneObjectInteraction::sceneToLoad);
}

void LoadSceneObjectInteraction::Trigger() {
    started.Trigger();
    // The load is asynchronous, so finished fires once it has been requested, not once the new
    // scene is up.
    sceneToLoad.LoadSceneAsync(LoadSceneMode::Single);
    finished.Trigger();
}

void ToggleObjectInteraction::Describe(TypeBuilder<ToggleObjectInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("toggleTarget", &ToggleObjectInteraction::toggleTarget);
}

void ToggleObjectInteraction::Trigger() {
    started.Trigger();
    // It reads the object's present state and keeps no flag, so switching by other code cannot put
    // it out of step.
    toggleTarget->SetActive(!toggleTarget->IsActiveSelf());
    finished.Trigger();
}

void ButtonSpriteSwaper::Describe(TypeBuilder<ButtonSpriteSwaper>& type) {
    type.Field("image", &ButtonSpriteSwaper::image);
    type.Field("mainSprite", &ButtonSpriteSwaper::mainSprite);
    type.Field("secondSprite", &ButtonSpriteSwaper::secondSprite);
    type.Property("isMainSprite", &ButtonSpriteSwaper::isMainSprite);
    type.Operation("OnButtonPressed", &ButtonSpriteSwaper::OnButtonPressed);
}

void ButtonSpriteSwaper::OnButtonPressed() {
    // The flag names the picture showing now, so the other is chosen before it flips. The image
    // must therefore begin with mainSprite.
    image->SetSprite(isMainSprite ? secondSprite : mainSprite);
    isMainSprite = !isMainSprite;
}

namespace Cindergrove::Scripts::DrivingPrototype {

void SceneLoaderEndPointCube::Describe(TypeBuilder<SceneLoaderEndPointCube>& type) {
    type.Field("sceneToLoad", &SceneLoaderEndPointCube::sceneToLoad);
    type.Field("smokeTransition", &SceneLoaderEndPointCube::smokeTransition);
    type.Field("loadingSprite", &SceneLoaderEndPointCube::loadingSprite);
    type.Operation("LoadNextScene", &SceneLoaderEndPointCube::LoadNextScene);
}

void SceneLoaderEndPointCube::LoadNextScene() {
    if (smokeTransition) smokeTransition->TransitionIn(sceneToLoad, loadingSprite);
}

}  // namespace Cindergrove::Scripts::DrivingPrototype
