/*
 * Narrows zone contacts down to trains, then raises the matching event and plays the sounds that
 * are set. The loop started on entry is tied to this object's transform, which is how the exit
 * finds it again to fade it out.
 */
#include "creator/train/InteractiveByTrainObject.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "trains/character/TrainCharacter.h"

void InteractiveByTrainObject::Describe(TypeBuilder<InteractiveByTrainObject>& type) {
    using Self = InteractiveByTrainObject;
    type.Field("onTrainEnter", &Self::onTrainEnter);
    type.Field("onTrainExit", &Self::onTrainExit);
    type.Field("fadeOutTime", &Self::fadeOutTime);
    type.Field("soundLoopOnEntered", &Self::soundLoopOnEntered);
    type.Field("soundOneShotOnEntered", &Self::soundOneShotOnEntered);
    type.Field("soundOneShotOnExit", &Self::soundOneShotOnExit);
    type.Property("trainsEntered", &Self::trainsEntered);
}

// Looks on the collider's own object, so the TrainCharacter must sit beside the collider.
bool InteractiveByTrainObject::IsTrain(const Collider& other) {
    return other.GetObject().GetComponent<TrainCharacter>() != nullptr;
}

void InteractiveByTrainObject::OnZoneEnter(Collider& other) {
    if (!IsTrain(other)) return;
    // Counts entries, not trains inside: the exit does not lower it, so one train passing twice
    // gives 2.
    ++trainsEntered;
    onTrainEnter.Invoke();
    if (!soundLoopOnEntered.empty()) Audio::Get().PlayAt(soundLoopOnEntered, GetTransform());
    if (!soundOneShotOnEntered.empty()) Audio::Get().Play(soundOneShotOnEntered);
}

void InteractiveByTrainObject::OnZoneExit(Collider& other) {
    if (!IsTrain(other)) return;
    onTrainExit.Invoke();
    // Names no sound: the fade is asked for by transform, and only when a loop is set.
    if (!soundLoopOnEntered.empty()) Audio::Get().FadeOutAllAt(GetTransform(), fadeOutTime);
    if (!soundOneShotOnExit.empty()) Audio::Get().Play(soundOneShotOnExit);
}
