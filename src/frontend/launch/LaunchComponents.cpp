/*
 * Moves the player on to other panels and scenes. A transition button opens a loading panel and
 * loads its scene once that panel is up, a pack button only opens a panel, and a timer loads a
 * scene by itself. The loading icon takes its picture from the shared
 * GameContext::LoadingJourneySprite, which must be set before the icon is created.
 */
#include "frontend/launch/LaunchComponents.h"

#include "core/context/GameContext.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "frontend/panels/UIPanel.h"
#include "services/content/ContentAssetLoader.h"

void SceneTransitionButton::Describe(TypeBuilder<SceneTransitionButton>& type) {
    type.Base<PanelButton>();
    type.Field("uiController", &SceneTransitionButton::uiController);
    type.Field("sceneAsset", &SceneTransitionButton::sceneAsset);
    type.Field("loadingPanelRequest", &SceneTransitionButton::loadingPanelRequest);
    type.Field("saveNavigationHistory", &SceneTransitionButton::saveNavigationHistory);
}

void SceneTransitionButton::Execute() {
    if (!uiController) uiController = FindController();
    // Saved before the loading panel is asked for, so that the history ends with the panel the
    // player came from.
    if (saveNavigationHistory) uiController->SaveNavigationHistory();
    uiController->OpenPanel(loadingPanelRequest->Request(),
                            Unowned([scene = sceneAsset](Ref<UIPanel>) { scene.LoadSceneAsync(); }));
}

namespace Cindergrove::UI {

void PlayPackButton::Describe(TypeBuilder<PlayPackButton>& type) {
    type.Inject(&PlayPackButton::uiController);
    type.Field("panelRequest", &PlayPackButton::panelRequest);
    type.Operation("ShowPanel", &PlayPackButton::ShowPanel);
}

}  // namespace Cindergrove::UI

void JourneyLoadingIcon::Describe(TypeBuilder<JourneyLoadingIcon>& type) {
    type.Field("loadingImage", &JourneyLoadingIcon::loadingImage);
}

void JourneyLoadingIcon::OnCreated() {
    if (!GameContext::LoadingJourneySprite) return;
    loadingImage->SetEnabled(true);
    ContentAssetLoader::LoadAsset<Sprite>(GameContext::LoadingJourneySprite, {loadingImage.Get(), &Image::SetSprite});
}

// Clears the shared sprite, so that a later loading screen does not show this journey's picture.
void JourneyLoadingIcon::OnDestroyed() { GameContext::LoadingJourneySprite = {}; }

namespace Cindergrove::Initialization {

void TimedSceneLoad::Describe(TypeBuilder<TimedSceneLoad>& type) {
    type.Field("sceneToLoad", &TimedSceneLoad::sceneToLoad);
    type.Field("loadSceneTime", &TimedSceneLoad::loadSceneTime);
}

TimedRoutine TimedSceneLoad::LoadLater() {
    // Zero or less loads without waiting. The scene is read only after the wait, so
    // OverrideSceneToLoad still counts until then.
    if (loadSceneTime > 0) co_await Seconds(loadSceneTime);
    sceneToLoad.LoadSceneAsync();
}

}  // namespace Cindergrove::Initialization
