/*
 * Switches scene objects on or off, mostly once on creation, by content requirements, by the
 * scene's name or by a fixed choice among platform objects. Toggling is the exception, as it runs
 * whenever it is called.
 */
#include "core/components/ObjectSwitches.h"

#include <algorithm>

#include "engine/scene/Scene.h"

void ConditionalObject::Describe(TypeBuilder<ConditionalObject>& type) {
    type.Field("requirements", &ConditionalObject::requirements);
    type.Field("either", &ConditionalObject::either);
}

void ConditionalObject::OnCreated() {
    const auto isMet = [](const AssetRef<ContentRequirement>& requirement) { return requirement->RequirementsMet(); };
    // An empty list decides by mode: with `either` on, nothing is met and the object goes off;
    // with it off, nothing is unmet and the object stays.
    const bool stays = either ? std::ranges::any_of(requirements, isMet) : std::ranges::all_of(requirements, isMet);
    // Nothing here switches the object back on, and the requirements are not looked at again if
    // they are met later.
    if (!stays) GetObject().SetActive(false);
}

void DisableInOldMaps::Describe(TypeBuilder<DisableInOldMaps>& type) {
    type.Field("optionEnabled", &DisableInOldMaps::optionEnabled);
}

void DisableInOldMaps::OnCreated() {
    const std::string& scene = Scene::Name();
    const bool isMap =
        scene.starts_with(JourneySceneNameStartsWith) || scene.starts_with(DestinationSceneNameStartsWith);
    // Either prefix is enough to count as a map, and with the option off the object is left as it
    // is in every scene.
    if (optionEnabled && isMap) GetObject().SetActive(false);
}

void PlatformObjectSelection::Describe(TypeBuilder<PlatformObjectSelection>& type) {
    type.Field("iOS", &PlatformObjectSelection::iOS);
    type.Field("google", &PlatformObjectSelection::google);
    type.Field("amazon", &PlatformObjectSelection::amazon);
    type.Field("samsung", &PlatformObjectSelection::samsung);
}

void PlatformObjectSelection::OnCreated() {
    for (const Ref<SceneObject>& object : {iOS, google, amazon, samsung}) object->SetActive(false);
    // Comes after the loop, so an object that also fills one of the other slots still ends up
    // active.
    google->SetActive(true);
}

void PlatformDependentObject::Describe(TypeBuilder<PlatformDependentObject>& type) {
    type.Field("target", &PlatformDependentObject::target);
    type.Field("enabledForIOS", &PlatformDependentObject::enabledForIOS);
    type.Field("enabledForGoogle", &PlatformDependentObject::enabledForGoogle);
    type.Field("enabledForAmazon", &PlatformDependentObject::enabledForAmazon);
    type.Field("enabledForAmazonKidsPlus", &PlatformDependentObject::enabledForAmazonKidsPlus);
    type.Field("enabledForSamsung", &PlatformDependentObject::enabledForSamsung);
    type.Field("enabledForSamsungKids", &PlatformDependentObject::enabledForSamsungKids);
}

void ToggleObjectsActive::Describe(TypeBuilder<ToggleObjectsActive>& type) {
    type.Field("objects", &ToggleObjectsActive::objects);
    type.Operation("Toggle", &ToggleObjectsActive::Toggle);
}

void ToggleObjectsActive::Toggle() {
    // Each object flips from its own state, so a mixed list stays mixed with the roles swapped,
    // and a second call restores it. An object listed twice ends as it began.
    for (const Ref<SceneObject>& object : objects) object->SetActive(!object->IsActiveSelf());
}
