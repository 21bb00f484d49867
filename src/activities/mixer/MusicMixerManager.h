#pragma once

#include "engine/scene/SceneComponent.h"
#include "trains/voice/JourneyExpressionController.h"

class JourneyController;
class ParticleSystem;
class TapComplexCrystalObjectInteraction;
class TapSimpleCrystalObjectInteraction;

namespace Assets::Cindergrove::Scripts::ActivityManagers {

/// The ice cave's crystal music mixer. Every tap and every half second of a playing stem raise a light on the crystal
/// bed and the crystal engine, which bursts into confetti once it is full; the engine dances while any stem plays.
class MusicMixerManager : public SceneComponent {
public:
    static void Describe(TypeBuilder<MusicMixerManager>& type);

    void SimpleCrystalTapFinished() { IncrementCurrentLight(); }
    void ComplexCrystalTapFinished(Ref<Transform> tappedTransform);
    void IncrementCurrentLight();

private:
    void OnStarted() override;
    TimedRoutine BackgroundTicker();
    TimedRoutine DanceRoutine();
    TimedRoutine ConfettiRoutine();
    bool AnyStemOn() const;

    Ref<JourneyController> journeyController;
    Ref<JourneyExpressionController> journeyExpressionController;
    Ref<Transform> cameraTransform;
    std::vector<Ref<TapSimpleCrystalObjectInteraction>> simpleCrystals;
    std::vector<Ref<TapComplexCrystalObjectInteraction>> complexCrystals;
    Ref<TapSimpleCrystalObjectInteraction> crystalBed;
    Ref<TapSimpleCrystalObjectInteraction> crystalLocomotive;
    Ref<ParticleSystem> confettiPS;
    std::string confettiSFX;
    bool currentlyDancing = false;
    float currentLightValue = 0;
    bool finished = false;
};

}  // namespace Assets::Cindergrove::Scripts::ActivityManagers

using Assets::Cindergrove::Scripts::ActivityManagers::MusicMixerManager;
