/*
 * Plays a timed scene between two engines, started by entering a zone. SkyFive shows the hands,
 * asks for the voices, starts the clap timer and waits while HandsEncounter brings the hands
 * together; then it hides them and lets the train go on. The second engine comes from the respawn
 * component, which must have made it before the zone is entered.
 */
#include "world/encounters/SkyFiveInteraction.h"

#include "core/utils/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/stops/TrainStopCollider.h"
#include "trains/voice/JourneyCharacterUtteranceController.h"
#include "trains/voice/TrainCharacterUtterancesController.h"
#include "world/encounters/StaticInteractableCharacterRespawn.h"

namespace Cindergrove::Scripts::Interactions {

void SkyFiveInteraction::Describe(TypeBuilder<SkyFiveInteraction>& type) {
    using Self = SkyFiveInteraction;
    type.Inject(&Self::journeyController);
    type.Inject(&Self::journeyCharacterUtteranceController);
    type.Field("staticInteractableCharacterRespawn", &Self::staticInteractableCharacterRespawn);
    type.Field("trainStopCollider", &Self::trainStopCollider);
    type.Field("handsAppearSoundTrigger", &Self::handsAppearSoundTrigger);
    type.Field("handsDisappearSoundTrigger", &Self::handsDisappearSoundTrigger);
    type.Field("clapSoundTrigger", &Self::clapSoundTrigger);
    type.Property("hasSkyFived", &Self::hasSkyFived);
    type.Operation("OnEnterSkyFiveZone", &Self::OnEnterSkyFiveZone);
}

void SkyFiveInteraction::OnEnterSkyFiveZone() {
    if (!hasSkyFived) StartRoutine(SkyFive());
}

TimedRoutine SkyFiveInteraction::SkyFive() {
    // Set before the first wait, so entering the zone again while the scene is running starts
    // nothing.
    hasSkyFived = true;
    const Ref<TrainCharacter> main = journeyController->GetTrainCharacter();
    const Ref<TrainCharacter> secondary = staticInteractableCharacterRespawn->RespawnedCharacter();
    main->SkyFiveAppear(true);
    secondary->SkyFiveAppear(true);
    // Stays off through both waits below and is given back before the train may move.
    secondary->ToggleTrainInput(false);
    Audio::Get().PlayAt(handsAppearSoundTrigger, GetTransform());
    journeyCharacterUtteranceController->RequestUtterance(UtteranceRequest::SkyFive);
    if (const auto voice = secondary->GetObject().GetComponentInChildren<TrainCharacterUtterancesController>())
        voice->RequestUtteranceIfNotSpeaking(UtteranceRequest::SkyFive);
    // Runs beside the routine: the sound starts at 1.3 s, while the hands, which set off at 1 s
    // and take 0.8 s, are still closing in.
    StartRoutine(Utils::DoAfter(ClapDelay, [this] { Audio::Get().PlayAt(clapSoundTrigger, GetTransform()); }));

    co_await HandsEncounter(main->SkyFiveHand()->GetTransform(), secondary->SkyFiveHand()->GetTransform());
    co_await Seconds(HoldAfterClap);

    secondary->ToggleTrainInput(true);
    Audio::Get().PlayAt(handsDisappearSoundTrigger, GetTransform());
    main->SkyFiveAppear(false);
    secondary->SkyFiveAppear(false);
    trainStopCollider->AllowTrainToMove();
}

TimedRoutine SkyFiveInteraction::HandsEncounter(Ref<Transform> mainHand, Ref<Transform> secondaryHand) {
    constexpr float RaiseSeconds = 1, MeetSeconds = 0.8f;
    constexpr Vec3 MainShift{0, 0, -0.3f}, SecondaryShift{0, 0, 0.25f};
    co_await Seconds(RaiseSeconds);
    // Measured after the raise, so the meeting place follows from where the hands are at that
    // moment, not from where they first appeared.
    const Vec3 middle = (mainHand->Position() + secondaryHand->Position()) / 2.f;
    mainHand->LookAt(middle);
    secondaryHand->LookAt(middle);
    // The hands stop on either side of the middle: with the middle at z = 10, they end at 9.7 and
    // 10.25.
    Tweens::Move(*mainHand, middle + MainShift, MeetSeconds).SetEase(Ease::InBack);
    Tweens::Move(*secondaryHand, middle + SecondaryShift, MeetSeconds).SetEase(Ease::InBack);
    // The tweens run on their own. This wait lasts as long as they do, so the caller goes on once
    // the hands have met.
    co_await Seconds(MeetSeconds);
}

}  // namespace Cindergrove::Scripts::Interactions
