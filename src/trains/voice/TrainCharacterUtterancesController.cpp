/*
 * Speaks an engine's lines and moves its mouth through the cues. Requests from the journey reach
 * `Say` directly when they may interrupt, or through a check of `playingUtternace` when they may
 * not. `Say` starts the sound and then the `MoveMouth` routine, which sets that flag and clears it
 * after the last cue.
 */
#include "trains/voice/TrainCharacterUtterancesController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

namespace {
constexpr AnimatorId Talking = "Talking";
}

void TrainCharacterUtterancesController::Describe(TypeBuilder<TrainCharacterUtterancesController>& type) {
    using Self = TrainCharacterUtterancesController;
    type.InjectOptional(&Self::journeyController);
    type.InjectOptional(&Self::journeyCharacterVOController);
    type.Field("animator", &Self::animator);
    type.Field("utteranceDataList", &Self::utteranceDataList);
    type.Field("playingUtternace", &Self::playingUtternace);
    type.Property("lastUtterance", &Self::lastUtterance);
    type.Operation("RequestUtteranceIfNotSpeaking", &Self::RequestUtteranceIfNotSpeaking);
}

void TrainCharacterUtterancesController::OnStarted() {
    using Self = TrainCharacterUtterancesController;
    if (!journeyController || !journeyCharacterVOController) return;
    // Other engines in the scene stay unsubscribed, or they would all answer the same request.
    if (journeyController->GetTrainCharacter() != GetComponent<TrainCharacter>()) return;
    journeyCharacterVOController->utteranceRequest.Subscribe({this, &Self::RequestUtteranceIfNotSpeaking});
    journeyCharacterVOController->utteranceRequestInterrupting.Subscribe({this, &Self::Say});
}

/// The routine ends with its object, and would leave the engine counting as speaking for ever.
void TrainCharacterUtterancesController::OnDeactivated() {
    if (playingUtternace && !GetObject().IsActiveInHierarchy()) FallSilent();
}

void TrainCharacterUtterancesController::RequestUtteranceIfNotSpeaking(UtteranceRequest request) {
    if (!playingUtternace) Say(request);
}

void TrainCharacterUtterancesController::Say(UtteranceRequest request) {
    // Comes before the index is checked, so an interrupting `Empty` simply silences the engine.
    if (playingUtternace) FallSilent();
    // `Empty` is 0 and has no entry, hence the shift: `HiFriend` (1) reads entry 0 and `Woah` (3)
    // entry 2. A request past the end of the list is ignored.
    const int index = static_cast<int>(request) - 1;
    if (index < 0 || index >= std::ssize(utteranceDataList)) return;

    const UtteranceData& line = *utteranceDataList[index];
    sound = Audio::Get().PlayAt(line.SFXSoundGroupName, GetTransform());
    if (!sound) return Log::Info("REEEEEEEEEEEEEEEEEE FOR SOME REASON I WAS NOT ABLE TO PLAY 3D Sound");
    lastUtterance = request;
    // Without lip sync data the flag stays false, so such a line does not hold back the next
    // request.
    if (line.utteranceLipSyncData)
        lipSyncRoutine = StartRoutine(MoveMouth(ParseLipSync(line.utteranceLipSyncData->Text())));
}

void TrainCharacterUtterancesController::FallSilent() {
    // A stopped routine does not reach its own last lines, so the animator and the flag are reset
    // by hand below.
    lipSyncRoutine.Stop();
    if (sound) sound->Stop();
    if (animator) animator->SetBool(Talking, false);
    playingUtternace = false;
}

TimedRoutine TrainCharacterUtterancesController::MoveMouth(std::vector<LipSyncCue> cues) {
    playingUtternace = true;
    animator->SetBool(Talking, true);
    float previousTime = 0;
    for (const LipSyncCue& cue : cues) {
        // Cue times count from the start of the line, so the wait is the difference: cues at 0.2
        // and 0.5 wait 0.2 and then 0.3 seconds. A cue no later than the one before is shown at
        // once.
        if (cue.seconds > previousTime) co_await Seconds(cue.seconds - previousTime);
        animator->SetTrigger("Phoneme_" + cue.phoneme);
        previousTime = cue.seconds;
    }
    animator->SetBool(Talking, false);
    playingUtternace = false;
}
