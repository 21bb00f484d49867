/*
 * Plays both halves of a scene change on one smoke image. Creation runs the clearing half, which
 * uncovers the screen and hides the image after a timed wait. TransitionIn stops that wait, covers
 * the screen and starts a routine that loads the stored scene while showing its progress. Both
 * halves first put the loader, its icon and its track back to their resting state.
 */
#include "services/content/SmokeTransition.h"

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"

namespace {

/// While the smoke rolls in the whole screen is covered, so that nothing more is pressed on the way out. While it
/// clears only the puffs themselves stand in the way, and what they have uncovered answers a finger.
void CoverEveryTouch(SceneObject& smoke, bool covers) {
    if (const Ref<TouchArea> cover = smoke.GetComponent<TouchArea>()) cover->SetTakesTouches(covers);
}

}  // namespace

void SmokeTransition::Describe(TypeBuilder<SmokeTransition>& type) {
    type.Field("animator", &SmokeTransition::animator);
    type.Field("imageObj", &SmokeTransition::imageObj);
    type.Field("loader", &SmokeTransition::loader);
    type.Field("track", &SmokeTransition::track);
    type.Field("engineIcon", &SmokeTransition::engineIcon);
    type.Field("loadingIcon", &SmokeTransition::loadingIcon);
    type.Field("initialEngineIconRotationZ", &SmokeTransition::initialEngineIconRotationZ);
}

void SmokeTransition::DisableLoadingScreen() {
    loader->SetActive(false);
    engineIcon->GetTransform().SetEulerAngles({0, 0, initialEngineIconRotationZ});
    track->SetFillAmount(0);
}

void SmokeTransition::TransitionOut() {
    DisableLoadingScreen();
    imageObj->SetActive(true);
    CoverEveryTouch(*imageObj, false);
    animator->SetTrigger(transitionOut);
    // The handle is kept so that TransitionIn can end this wait early.
    clearing = StartRoutine(DisableImage());
}

TimedRoutine SmokeTransition::DisableImage() {
    co_await Seconds(waitToClean);
    imageObj->SetActive(false);
}

void SmokeTransition::TransitionIn(const SceneReference& nextScene, AssetRef<Sprite> loadingIconSprite) {
    // A wait still running from TransitionOut would otherwise hide the image while the smoke is
    // covering the screen.
    clearing.Stop();
    // LoadScene takes no argument and reads this field after its wait, so it must be set before
    // the routine starts.
    endingNextScene = nextScene;
    DisableLoadingScreen();
    imageObj->SetActive(true);
    CoverEveryTouch(*imageObj, true);
    loadingIcon->SetSprite(std::move(loadingIconSprite));
    animator->SetTrigger(transitionIn);
    StartRoutine(LoadScene());
}

TimedRoutine SmokeTransition::LoadScene() {
    // Neither the loader nor the load itself begins until this second has passed.
    co_await Seconds(waitBeforeLoad);
    loader->SetActive(true);
    for (const ContentOperation load = endingNextScene.LoadSceneAsync(); !load.IsDone();) {
        track->SetFillAmount(load.Progress());
        engineIcon->GetTransform().Rotate({0, 0, load.Progress() * 360});
        co_await NextFrame();
    }
}
