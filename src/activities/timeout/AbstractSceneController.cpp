/*
 * Ties a scene's life and its touchables to one idle timer. Creation builds the timer's manager,
 * start-up runs the transition in, and its completion starts the count and registers the
 * controller itself as a handler. From then on gestures restart or pause the count, until the
 * transition away or destruction stops it.
 */
#include "activities/timeout/AbstractSceneController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Cindergrove::Scripts::Timeout {

void AbstractSceneController::Describe(TypeBuilder<AbstractSceneController>& type) {
    type.Field("timeOutPeriod", &AbstractSceneController::timeOutPeriod);
    type.Operation("ResetTimeout", &AbstractSceneController::ResetTimeout);
    type.Operation("CancelTimeout", &AbstractSceneController::CancelTimeout);
    type.Property("IsTimeOutRunning", &AbstractSceneController::IsTimeOutRunning);
}

// The manager copies the period, so a later change to timeOutPeriod has no effect on it. An
// override must call this one, since the other methods use the manager without a check, except
// IsTimeOutRunning.
void AbstractSceneController::OnCreated() {
    timeOutManager = std::make_unique<TimeOutManager>(timeOutPeriod, Ref<const Object>(this));
}

void AbstractSceneController::OnDestroyed() { timeOutManager->Clear(); }

void AbstractSceneController::OnStarted() {
    HandleTransitionIn();
    HandleTransitionInComplete();
}

// An override that skips this one gets neither a running timer nor its own HandleTimeOut. Calling
// it again merely restarts the period, as a handler is held once.
void AbstractSceneController::HandleTransitionInComplete() {
    timeOutManager->ResetTimer();
    timeOutManager->Register(Ref<ITimeOutHandler>(this));
}

// Handlers registered from outside stay listed, but hear nothing while the timer is stopped.
void AbstractSceneController::HandleTransitionAway() {
    timeOutManager->Unregister(Ref<ITimeOutHandler>(this));
    timeOutManager->Stop();
}

void AbstractSceneController::AddTimeoutHandlers(const std::vector<Ref<CGV::ITouchable>>& touchables) {
    for (const Ref<CGV::ITouchable>& touchable : touchables) {
        if (touchable) AddTimeoutHandlers(*touchable);
    }
}

// A drag stops the count, however long it lasts, and its end starts a full period: with 8 seconds,
// a drag of 20 brings no nudge until 8 seconds after it ends. The other gestures restart the count
// at once.
void AbstractSceneController::AddTimeoutHandlers(CGV::ITouchable& touchable) {
    touchable.OnTap.AddListener({this, &AbstractSceneController::HandleTouchableTapForTimeout});
    touchable.OnDragBegin.AddListener({this, &AbstractSceneController::HandleTouchableDragBeginForTimeout});
    touchable.OnDragEnd.AddListener({this, &AbstractSceneController::HandleTouchableDragEndForTimeout});
    touchable.OnLongPressBegin.AddListener({this, &AbstractSceneController::HandleTouchableLongPressBeginForTimeout});
    touchable.OnLongPressEnd.AddListener({this, &AbstractSceneController::HandleTouchableLongPressEndForTimeout});
    touchable.OnSwipe.AddListener({this, &AbstractSceneController::HandleTouchableSwipeForTimeout});
}

void AbstractSceneController::RemoveTimeoutHandlers(const std::vector<Ref<CGV::ITouchable>>& touchables) {
    for (const Ref<CGV::ITouchable>& touchable : touchables) {
        if (touchable) RemoveTimeoutHandlers(*touchable);
    }
}

// Mirrors AddTimeoutHandlers pair by pair; a listener added there must be removed here too.
void AbstractSceneController::RemoveTimeoutHandlers(CGV::ITouchable& touchable) {
    touchable.OnTap.RemoveListener({this, &AbstractSceneController::HandleTouchableTapForTimeout});
    touchable.OnDragBegin.RemoveListener({this, &AbstractSceneController::HandleTouchableDragBeginForTimeout});
    touchable.OnDragEnd.RemoveListener({this, &AbstractSceneController::HandleTouchableDragEndForTimeout});
    touchable.OnLongPressBegin.RemoveListener(
        {this, &AbstractSceneController::HandleTouchableLongPressBeginForTimeout});
    touchable.OnLongPressEnd.RemoveListener({this, &AbstractSceneController::HandleTouchableLongPressEndForTimeout});
    touchable.OnSwipe.RemoveListener({this, &AbstractSceneController::HandleTouchableSwipeForTimeout});
}

}  // namespace Cindergrove::Scripts::Timeout
