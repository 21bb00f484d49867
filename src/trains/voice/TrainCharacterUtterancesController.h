#pragma once

#include "core/data/UtteranceData.h"
#include "trains/voice/JourneyCharacterUtteranceController.h"
#include "trains/voice/LipSync.h"

class Animator;
class JourneyController;
class PlayingSound;

/// An engine's voice: one line at a time, with the mouth moving to it. Only the journey's own engine listens to the
/// journey's requests.
class TrainCharacterUtterancesController : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainCharacterUtterancesController>& type);

    /// Whatever the parents' switch says.
    void RequestUtteranceIfNotSpeaking(UtteranceRequest request);
    /// Until the mouth has finished, however long the sound is.
    bool IsPlayingUtterance() const { return playingUtternace; }

private:
    void OnStarted() override;
    void OnDeactivated() override;

    void Say(UtteranceRequest request);
    void FallSilent();
    TimedRoutine MoveMouth(std::vector<LipSyncCue> cues);

    Ref<JourneyController> journeyController;
    Ref<JourneyCharacterUtteranceController> journeyCharacterVOController;
    Ref<Animator> animator;
    std::vector<AssetRef<UtteranceData>> utteranceDataList;  ///< In the order of the requests, from `HiFriend`.
    bool playingUtternace = false;

    UtteranceRequest lastUtterance = UtteranceRequest::Empty;
    RoutineHandle lipSyncRoutine;
    Ref<PlayingSound> sound;
};
