#pragma once

#include "engine/routines/TimedRoutine.h"
#include "engine/scene/SceneComponent.h"

class JourneyCharacterUtteranceController;
class JourneyController;
class TrainStopCollider;

namespace Cindergrove::Scripts::Interactions {

class StaticInteractableCharacterRespawn;

/// The child's engine and the one standing by the line raise a hand each and clap them together, once, while the
/// train waits at its stop.
class SkyFiveInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<SkyFiveInteraction>& type);
    /// The two hands meet between the engines and clap.
    static TimedRoutine HandsEncounter(Ref<Transform> mainHand, Ref<Transform> secondaryHand);

    void OnEnterSkyFiveZone();

private:
    static constexpr float ClapDelay = 1.3f;
    static constexpr float HoldAfterClap = 0.3f;

    TimedRoutine SkyFive();

    Ref<JourneyController> journeyController;
    Ref<JourneyCharacterUtteranceController> journeyCharacterUtteranceController;
    Ref<StaticInteractableCharacterRespawn> staticInteractableCharacterRespawn;
    Ref<TrainStopCollider> trainStopCollider;
    std::string handsAppearSoundTrigger = "cgv_global_sfx_sky_five_hand_appears";
    std::string handsDisappearSoundTrigger = "cgv_global_sfx_sky_five_hand_disappears";
    std::string clapSoundTrigger = "cgv_global_sfx_sky_five_hand_clap";
    bool hasSkyFived = false;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::SkyFiveInteraction;
