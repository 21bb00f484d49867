/*
 * Ties the click of the Button on the same object, which must exist, to loading sceneAsset in
 * loadSceneMode.
 */
#include "frontend/launch/LoadSceneButton.h"

#include "engine/ui/controls/Button.h"

void LoadSceneButton::Describe(TypeBuilder<LoadSceneButton>& type) {
    type.Field("sceneAsset", &LoadSceneButton::sceneAsset);
    type.Field("loadSceneMode", &LoadSceneButton::loadSceneMode);
}

void LoadSceneButton::OnCreated() { GetComponent<Button>()->onClick.AddListener({this, &LoadSceneButton::LoadScene}); }
