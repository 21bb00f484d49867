/*
 * Swaps touch input and the audio environment between the journey and one activity instantiated
 * over it. A set currentActivity marks an activity as open, from StartActivity until EndActivity
 * clears it.
 */
#include "trains/journey/ActivityController.h"

#include "engine/scene/loading/ObjectTemplate.h"
#include "input/dragging/DragAndDropController.h"
#include "input/touch/MultiTouchInputService.h"
#include "services/audio/IAudioService.h"

using Cindergrove::AudioService::Environment;

void ActivityController::Describe(TypeBuilder<ActivityController>& type) {
    type.Inject(&ActivityController::audioService);
    type.Inject(&ActivityController::multiTouchInputService);
    type.Inject(&ActivityController::dragAndDropController);
    type.Field("onActivityStart", &ActivityController::onActivityStart);
    type.Field("onActivityEnd", &ActivityController::onActivityEnd);
    type.Property("currentActivity", &ActivityController::currentActivity);
    type.Operation("StartActivity", &ActivityController::StartActivity);
    type.Operation("EndActivity", &ActivityController::EndActivity);
}

void ActivityController::StartActivity(AssetRef<ObjectTemplate> activityTemplate) {
    if (currentActivity) return;
    // Listeners run before the activity exists and while the scene still takes touches.
    onActivityStart.Invoke();
    // Whatever the child was carrying is put down first, so nothing stays in the air while the activity is open.
    dragAndDropController->ReleaseAllTouches();
    multiTouchInputService->DisableInput();
    audioService->TransitionEnvironmentTo(Environment::Activity);
    currentActivity = Instantiate(activityTemplate);
}

void ActivityController::EndActivity() {
    // The activity still exists here, so a listener that calls StartActivity is ignored.
    onActivityEnd.Invoke();
    multiTouchInputService->EnableInput();
    audioService->TransitionEnvironmentTo(Environment::Journey);
    // The reference is cleared before Destroy is called, so from then on a new activity can be
    // opened.
    Destroy(std::exchange(currentActivity, nullptr));
}

// Its Close ends in the destruction of the current activity, and so of this component too when it
// sits inside.
void CloseActivity::Describe(TypeBuilder<CloseActivity>& type) {
    type.Inject(&CloseActivity::activityController);
    type.Operation("Close", &CloseActivity::Close);
}
