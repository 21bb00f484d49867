/*
 * Changes the ramp's state and the journey's rails at once, while the hinge catches up in a
 * routine over the following frames.
 */
#include "trains/junctions/Ramp.h"

#include "core/utils/Easing.h"
#include "trains/journey/JourneyController.h"

void Ramp::Describe(TypeBuilder<Ramp>& type) {
    type.Inject(&Ramp::journeyController);
    type.Field("railSegment", &Ramp::railSegment);
    type.Field("hingeTransform", &Ramp::hingeTransform);
    type.Field("closedAngles", &Ramp::closedAngles);
    type.Field("openAngles", &Ramp::openAngles);
    type.Property("isOpen", &Ramp::isOpen);
    type.Operation("HandlePointerDown", &Ramp::HandlePointerDown);
    type.Operation("OpenRamp", &Ramp::OpenRamp);
    type.Operation("CloseRamp", &Ramp::CloseRamp);
}

void Ramp::OpenRamp() {
    isOpen = true;
    journeyController->AddRailSegment(railSegment);
    StartRoutine(Swing(openAngles, 1.5f, Easing::Elastic::Out));
}

void Ramp::CloseRamp() {
    isOpen = false;
    journeyController->RemoveRailSegment(railSegment);
    StartRoutine(Swing(closedAngles, 1, Easing::Bounce::Out));
}

TimedRoutine Ramp::Swing(Vec3 angles, float seconds, float (*ease)(float)) {
    // Each swing takes a fresh id, so an older one ends when it next wakes. A ramp reversed midway
    // starts from the angle it has reached.
    const int id = ++openCloseRoutineID;
    const Quat from = hingeTransform->LocalRotation();
    const Quat to = FromEuler(angles);
    for (float time = 0; time < seconds && id == openCloseRoutineID;) {
        // Elastic easing runs beyond 1; a clamped slerp would cut off that overshoot.
        hingeTransform->SetLocalRotation(SlerpUnclamped(from, to, ease(time / seconds)));
        time += Time::DeltaTime();
        co_await NextFrame();
    }
    // Frame times seldom add up to the exact duration, so the end pose is set outright.
    if (id == openCloseRoutineID) hingeTransform->SetLocalRotation(to);
}
