/*
 * Makes one object of a list the active one, and counts down to an event that may repeat. The
 * choice builds on `current`, the object chosen last, so that successive calls can step through
 * the list or avoid a repeat. The timer keeps a single countdown, since starting it stops the one
 * before.
 */
#include "input/composable/Triggers.h"

#include "core/utils/ListUtils.h"
#include "core/validation/EditorAttributes.h"

namespace CGV::Composable {

void ActivateFromList::Describe(TypeBuilder<ActivateFromList>& type) {
    type.Field("activationType", &ActivateFromList::activationType);
    // With an empty list, the iterative choice would throw from `at(0)`.
    type.Field("sceneObjects", &ActivateFromList::sceneObjects).With(NotEmptyAttribute());
    type.Operation("Perform", &ActivateFromList::Perform);
}

void ActivateFromList::Perform() {
    current = Choose();
    // The new object comes on before the others go off, so for a moment the old one may be active
    // too.
    current->SetActive(true);
    for (const Ref<SceneObject>& object : sceneObjects) {
        if (object && object != current) object->SetActive(false);
    }
}

Ref<SceneObject> ActivateFromList::Choose() const {
    if (activationType == ActivationType::Iterative) {
        // Among three objects, index 1 leads to 2, and index 2 gives 3, which wraps to 0. A
        // `current` that is not listed gives 4, and so also starts at 0. A repeated object is
        // found at its first place.
        const std::size_t next =
            std::find(sceneObjects.begin(), sceneObjects.end(), current) - sceneObjects.begin() + 1;
        return sceneObjects.at(next < sceneObjects.size() ? next : 0);
    }
    std::vector<Ref<SceneObject>> choices = sceneObjects;
    // Removes each entry equal to `current`; a list of that one object leaves no choices.
    if (activationType == ActivationType::NonRepeatingRandom) std::erase(choices, current);
    return Utils::RandomElement(choices, current);
}

void OnEnableEditorEvent::Describe(TypeBuilder<OnEnableEditorEvent>& type) {
    type.Field("onEnable", &OnEnableEditorEvent::onEnable);
}

void OnTapEditorEvent::Describe(TypeBuilder<OnTapEditorEvent>& type) {
    type.Base<Touchable>();
    type.Field("onTap", &OnTapEditorEvent::onTap);
}

void OnTimerEditorEvent::Describe(TypeBuilder<OnTimerEditorEvent>& type) {
    type.Field("doOnStart", &OnTimerEditorEvent::doOnStart);
    type.Field("doOnEnable", &OnTimerEditorEvent::doOnEnable);
    type.Field("isRepeating", &OnTimerEditorEvent::isRepeating);
    type.Field("defaultDuration", &OnTimerEditorEvent::defaultDuration);
    type.Field("cancelType", &OnTimerEditorEvent::cancelType);
    type.Field("onTimeout", &OnTimerEditorEvent::onTimeout);
    type.Operation("Perform", &OnTimerEditorEvent::Perform);
    type.Operation("RestartTimer", &OnTimerEditorEvent::RestartTimer);
    type.Operation("Cancel", &OnTimerEditorEvent::Cancel);
}

void OnTimerEditorEvent::OnStarted() {
    if (doOnStart) Perform();
}

void OnTimerEditorEvent::OnActivated() {
    if (doOnEnable) Perform();
}

void OnTimerEditorEvent::Perform() {
    // If both starting flags are set, the later call replaces the earlier countdown.
    StopAllRoutines();
    StartRoutine(CountDown());
}

void OnTimerEditorEvent::Cancel() {
    // Stopping comes first, so that a countdown started by a listener of the event below survives.
    StopAllRoutines();
    if (cancelType == CancelType::Complete) onTimeout.Invoke();
}

/// Without a duration the first time-out comes at once, and repetitions a frame apart.
TimedRoutine OnTimerEditorEvent::CountDown() {
    if (defaultDuration > 0) co_await Seconds(defaultDuration);
    onTimeout.Invoke();
    // With 2 seconds and repetition, time-outs come at about 2, 4 and 6. The flag is read before
    // each wait, so clearing it during one still lets that time-out through.
    while (isRepeating) {
        co_await Seconds(defaultDuration);
        onTimeout.Invoke();
    }
}

}  // namespace CGV::Composable
