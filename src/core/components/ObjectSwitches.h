#pragma once

#include "core/data/ContentRequirement.h"
#include "engine/scene/SceneComponent.h"

// Components that switch objects on and off.

/// Switches its object off unless all of its requirements are met, or with `either` any one.
class ConditionalObject : public SceneComponent {
public:
    static void Describe(TypeBuilder<ConditionalObject>& type);

private:
    void OnCreated() override;

    std::vector<AssetRef<ContentRequirement>> requirements;
    bool either = false;
};

/// Switches its object off in journeys and destinations.
class DisableInOldMaps : public SceneComponent {
public:
    static constexpr std::string_view JourneySceneNameStartsWith = "Journey-";
    static constexpr std::string_view DestinationSceneNameStartsWith = "Destination-";

    static void Describe(TypeBuilder<DisableInOldMaps>& type);

private:
    void OnCreated() override;

    bool optionEnabled = true;
};

/// Leaves only the object of this build's store on.
class PlatformObjectSelection : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlatformObjectSelection>& type);

private:
    void OnCreated() override;

    Ref<SceneObject> iOS;
    Ref<SceneObject> google;
    Ref<SceneObject> amazon;
    Ref<SceneObject> samsung;
};

/// Switches its target, or else its own object, by the flag of this build's store.
class PlatformDependentObject : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlatformDependentObject>& type);

private:
    void OnStarted() override { (target ? *target : GetObject()).SetActive(enabledForGoogle); }

    Ref<SceneObject> target;
    bool enabledForIOS = true;
    bool enabledForGoogle = true;
    bool enabledForAmazon = true;
    bool enabledForAmazonKidsPlus = true;
    bool enabledForSamsung = true;
    bool enabledForSamsungKids = true;
};

class ToggleObjectsActive : public SceneComponent {
public:
    static void Describe(TypeBuilder<ToggleObjectsActive>& type);

    void Toggle();

private:
    std::vector<Ref<SceneObject>> objects;
};
