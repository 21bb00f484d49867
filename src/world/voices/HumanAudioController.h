#pragma once

#include "engine/scene/SceneComponent.h"

class PlayingSound;

/// A passenger's voice. It says one line at a time.
class HumanAudioController : public SceneComponent {
public:
    enum class HumanAudioListIndex { BreakingReaction, Cheer, Goodbye, HelloWave, Interaction, Laugh, Scream };

    static void Describe(TypeBuilder<HumanAudioController>& type);

    /// Cuts the last line short.
    void PlayHumanAudio(HumanAudioListIndex line);
    void PlayHumanAudioInstant(HumanAudioListIndex requestedAudio) { PlayHumanAudio(requestedAudio); }
    void PlayHumanAudioIfNotSpeaking(HumanAudioListIndex line);
    void StopCurrentlyPlayingUtterance();
    /// Whether the last line started. It stays true after that has ended.
    bool IsPlayingUtterance() const { return playingUtternace; }
    /// The line's sound group; empty for a passenger without a voice.
    std::string GetAudioStringFromIndex(HumanAudioListIndex line) const;

private:
    std::vector<std::string> humanSFXStringList;  ///< The groups' endings, in the order of the enumeration.
    std::string characterTypeAudioPrefix;
    bool playingUtternace = false;
    Ref<PlayingSound> currentlyPlayingUtteranceAudioVariation;
};
