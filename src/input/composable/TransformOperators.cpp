/*
 * Turns, moves and scales a transform when Perform is called, and stops on Cancel. The tweening
 * operators share one path: Perform deals with a tween that is still running, DoPerform of the
 * concrete class builds the new one, and Launch adds the ease and the completion event. Running
 * tweens are found by their subject, not by operator, so operators that share a transform
 * interrupt or block one another.
 */
#include "input/composable/TransformOperators.h"

#include "engine/tween/Tweens.h"

namespace CGV::Composable {

void AbstractTargetTransformOperator::Describe(TypeBuilder<AbstractTargetTransformOperator>& type) {
    type.Field("optionalTransform", &AbstractTargetTransformOperator::optionalTransform);
    type.Operation("Perform", &AbstractTargetTransformOperator::Perform);
    type.Operation("Cancel", &AbstractTargetTransformOperator::Cancel);
}

void SimpleRotator::Describe(TypeBuilder<SimpleRotator>& type) {
    type.Base<AbstractTargetTransformOperator>();
    type.Field("shouldRotate", &SimpleRotator::shouldRotate);
    type.Field("axis", &SimpleRotator::axis);
    type.Field("speed", &SimpleRotator::speed);
}

void SimpleRotator::OnFrame() {
    // The step follows the frame time: at 90 degrees a second, a frame of 0.02 seconds turns by
    // 1.8 degrees. Multiplying on the right keeps the axis in the subject's own frame.
    if (shouldRotate)
        Subject().SetLocalRotation(Subject().LocalRotation() * AngleAxis(speed * Time::DeltaTime(), axis));
}

void AbstractTweenComponentOperator::Describe(TypeBuilder<AbstractTweenComponentOperator>& type) {
    type.Base<AbstractTargetTransformOperator>();
    type.Field("target", &AbstractTweenComponentOperator::target);
    type.Field("ease", &AbstractTweenComponentOperator::ease);
    type.Field("duration", &AbstractTweenComponentOperator::duration);
    type.Field("isInterruptable", &AbstractTweenComponentOperator::isInterruptable);
    type.Field("cancelType", &AbstractTweenComponentOperator::cancelType);
    type.Field("onComplete", &AbstractTweenComponentOperator::onComplete);
}

void AbstractTweenComponentOperator::Perform() {
    if (Tweens::IsTweening(Subject())) {
        if (!isInterruptable) return;
        // A virtual call: a ping-pong turn set to Complete first settles at its target and raises
        // `onComplete`, then starts anew.
        Cancel();
    }
    DoPerform();
}

void AbstractTweenComponentOperator::Cancel() {
    cancelType == CancelType::Complete ? Tweens::Complete(Subject()) : Tweens::Kill(Subject());
}

void AbstractTweenComponentOperator::Launch(Tween tween) {
    tween.SetEase(ease).OnComplete({this, [this] { onComplete.Invoke(); }});
}

void AbstractPunchTransformOperator::Describe(TypeBuilder<AbstractPunchTransformOperator>& type) {
    type.Base<AbstractTweenComponentOperator>();
    type.Field("vibrato", &AbstractPunchTransformOperator::vibrato);
    type.Field("elasticity", &AbstractPunchTransformOperator::elasticity);
}

void PunchPosition::DoPerform() { Launch(Tweens::PunchPosition(Subject(), target, duration, vibrato, elasticity)); }

void PunchRotation::DoPerform() { Launch(Tweens::PunchRotation(Subject(), target, duration, vibrato, elasticity)); }

void PunchScale::DoPerform() { Launch(Tweens::PunchScale(Subject(), target, duration, vibrato, elasticity)); }

void AbstractTweenTransformOperator::Describe(TypeBuilder<AbstractTweenTransformOperator>& type) {
    type.Base<AbstractTweenComponentOperator>();
    type.Field("useFrom", &AbstractTweenTransformOperator::useFrom);
    type.Field("from", &AbstractTweenTransformOperator::from);
}

// Returns the tween unlaunched, because TweenRotation passes it to Launch while PingPongRotation
// gives it endless loops instead.
Tween AbstractTweenTransformOperator::StartTurn() {
    if (useFrom) Subject().SetLocalEulerAngles(from);
    // This hands over an orientation, not angles, so a target of 360 degrees about one axis equals
    // 0.
    return Tweens::RotateLocal(Subject(), FromEuler(target), duration);
}

void TweenPosition::DoPerform() {
    if (useFrom) Subject().SetLocalPosition(from);
    Launch(Tweens::MoveLocal(Subject(), target, duration));
}

void TweenScale::DoPerform() {
    if (useFrom) Subject().SetLocalScale(from);
    Launch(Tweens::Scale(Subject(), target, duration));
}

// The endless tween has no last turn to finish and was never given `onComplete`, so for Complete
// the final pose and the event are supplied here.
void PingPongRotation::Cancel() {
    // Comes first, so that the tween no longer writes over the pose set below.
    AbstractTweenTransformOperator::Cancel();
    if (cancelType != CancelType::Complete) return;
    Subject().SetLocalEulerAngles(target);
    onComplete.Invoke();
}

}  // namespace CGV::Composable
