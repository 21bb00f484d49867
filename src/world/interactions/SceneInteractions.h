#pragma once

#include "engine/content/ContentReference.h"
#include "input/interactions/InteractionBase.h"

class Image;
class SmokeTransition;
class Sprite;

/// Goes straight to another scene, in place of this one.
class LoadSceneObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<LoadSceneObjectInteraction>& type);

    void Trigger() override;

private:
    SceneReference sceneToLoad;
};

/// Switches an object on or off.
class ToggleObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<ToggleObjectInteraction>& type);

    void Trigger() override;

private:
    Ref<SceneObject> toggleTarget;
};

/// Shows one picture of two on a button, the other at each press.
class ButtonSpriteSwaper : public SceneComponent {
public:
    static void Describe(TypeBuilder<ButtonSpriteSwaper>& type);

    void OnButtonPressed();

private:
    Ref<Image> image;
    AssetRef<Sprite> mainSprite;
    AssetRef<Sprite> secondSprite;
    bool isMainSprite = true;
};

namespace Cindergrove::Scripts::DrivingPrototype {

/// The end of a test line: smoke rolls in and the next scene loads.
class SceneLoaderEndPointCube : public SceneComponent {
public:
    static void Describe(TypeBuilder<SceneLoaderEndPointCube>& type);

    /// Does nothing without a smoke transition.
    void LoadNextScene();

private:
    SceneReference sceneToLoad;
    Ref<SmokeTransition> smokeTransition;
    AssetRef<Sprite> loadingSprite;
};

}  // namespace Cindergrove::Scripts::DrivingPrototype

using Cindergrove::Scripts::DrivingPrototype::SceneLoaderEndPointCube;
