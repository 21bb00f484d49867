/*
 * Declares a launcher whose tile stands for one journey; the scene data fills its fields, and the
 * persistence service is injected.
 */
#pragma once

#include "engine/math/Color.h"
#include "frontend/launch/JourneyLauncher.h"

class Image;

/// A journey's tile.
class JourneySelectionButton : public JourneyLauncher {
public:
    static void Describe(TypeBuilder<JourneySelectionButton>& type);
    void OnSelected(Action<> onAbandoned = {});

private:
    void OnStarted() override;

    // Required: it is read both at the start and on selection, while lockedFeedback and image may
    // be left unset.
    AssetRef<ContentData> journeyData;
    std::string journeySelectedSoundEventName;
    // For a journey whose requirements are not met.
    Ref<SceneObject> lockedFeedback;
    Ref<Image> image;
    Color availableColor = Color::White;
    Color lockedColor = Color::White;
    AssetRef<PanelRequestData> lockedPanelRequest;
    Ref<IJourneyMakerPersistanceService> journeyMakerPersistanceService;
};
