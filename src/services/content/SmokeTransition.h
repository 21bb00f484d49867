#pragma once

#include "engine/content/ContentReference.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class Image;
class Sprite;

/// A change of scene behind smoke. The old scene's covers the screen and loads; the new scene's uncovers it.
class SmokeTransition : public SceneComponent {
public:
    static constexpr const char* transitionIn = "SmokeIn";
    static constexpr const char* transitionOut = "SmokeOut";
    /// How long the smoke takes to clear.
    static constexpr float animationTime = 1.2f;

    static void Describe(TypeBuilder<SmokeTransition>& type);

    /// `loadingIconSprite` may be null.
    void TransitionIn(const SceneReference& nextScene, AssetRef<Sprite> loadingIconSprite);
    void TransitionOut();

private:
    static constexpr float waitBeforeLoad = 1;
    static constexpr float waitToClean = animationTime;

    void OnCreated() override { TransitionOut(); }
    void DisableLoadingScreen();
    TimedRoutine DisableImage();
    TimedRoutine LoadScene();

    Ref<Animator> animator;
    Ref<SceneObject> imageObj;
    Ref<SceneObject> loader;
    Ref<Image> track;
    Ref<SceneObject> engineIcon;
    Ref<Image> loadingIcon;
    float initialEngineIconRotationZ = -50;

    SceneReference endingNextScene;
    RoutineHandle clearing;
};
