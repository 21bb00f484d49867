/*
 * Plays a person's voice lines one at a time, building each sound name from a character prefix and
 * a list entry, and keeps the handle of the last one so that a new line can cut it off.
 */
#include "world/voices/HumanAudioController.h"

#include "engine/audio/Audio.h"

void HumanAudioController::Describe(TypeBuilder<HumanAudioController>& type) {
    type.Field("humanSFXStringList", &HumanAudioController::humanSFXStringList);
    type.Field("characterTypeAudioPrefix", &HumanAudioController::characterTypeAudioPrefix);
    type.Property("IsPlayingUtterance", &HumanAudioController::IsPlayingUtterance);
}

void HumanAudioController::PlayHumanAudio(HumanAudioListIndex line) {
    StopCurrentlyPlayingUtterance();
    currentlyPlayingUtteranceAudioVariation = Audio::Get().Play(GetAudioStringFromIndex(line));
    // If Play returns no handle, the controller does not count as speaking.
    playingUtternace = bool(currentlyPlayingUtteranceAudioVariation);
}

void HumanAudioController::PlayHumanAudioIfNotSpeaking(HumanAudioListIndex line) {
    if (!playingUtternace) PlayHumanAudio(line);
}

void HumanAudioController::StopCurrentlyPlayingUtterance() {
    if (currentlyPlayingUtteranceAudioVariation) currentlyPlayingUtteranceAudioVariation->Stop();
}

std::string HumanAudioController::GetAudioStringFromIndex(HumanAudioListIndex line) const {
    // Without a prefix no name can be built, so the list is not consulted. Otherwise at() throws
    // for an index beyond the list, which must follow the order of HumanAudioListIndex.
    if (characterTypeAudioPrefix.empty()) return "";
    return "cgv_common_vo_npc_" + characterTypeAudioPrefix + humanSFXStringList.at(std::size_t(line));
}
