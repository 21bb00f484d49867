#pragma once

#include "engine/content/ContentReference.h"
#include "engine/scene/SceneComponent.h"

/// Loads a scene when the button beside it is clicked.
class LoadSceneButton : public SceneComponent {
public:
    static void Describe(TypeBuilder<LoadSceneButton>& type);

private:
    void OnCreated() override;
    void LoadScene() { sceneAsset.LoadSceneAsync(loadSceneMode); }

    SceneReference sceneAsset;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
};
