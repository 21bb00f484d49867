/*
 * Drives the train by itself to a position on a target segment. Once the request is accepted, a
 * routine repeats three steps a frame: set the speed from the signed distance left, change segment
 * at a joint, and measure again. It shares speed, segment and distance with the ordinary frame
 * step, and a hold ends it.
 */
#include "engine/base/Strings.h"
#include "trains/movement/TrainMovementController.h"

using Strings::TrueOrFalse;

// False means that no travel was started and the callback won't run. A held train skips the reach
// check, as the next call refuses it anyway.
bool TrainMovementController::TravelTo(Ref<TrainRails> targetRailSegment, float targetTValue, Action<> callback) {
    if (!hold) {
        Log::Info("TravelTo: {}", targetTValue);
        Log::Info("currentRailSegment == targetRailSegment: {}", TrueOrFalse(currentRailSegment == targetRailSegment));
        Log::Info("TrainRails.AreSegmentsConnected(currentRailSegment, targetRailSegment): {}",
                  TrueOrFalse(TrainRails::AreSegmentsConnected(*currentRailSegment, *targetRailSegment)));
        if (!CanReach(*targetRailSegment)) return false;
    }
    return TravelToExperimental(targetRailSegment, targetTValue, std::move(callback));
}

bool TrainMovementController::TravelToExperimental(Ref<TrainRails> targetRailSegment, float targetTValue,
                                                   Action<> callback) {
    if (hold) {
        Log::Info("VOSK EXPERIMENTAL TravelTo: {}", TrueOrFalse(hold));
        return false;
    }
    Log::Info("will travel");
    // One that ends at once must not hide a travel that its callback has begun.
    if (const RoutineHandle started = StartRoutine(Travel(targetRailSegment, targetTValue, std::move(callback)))) {
        travelToRoutine = started;
    }
    return true;
}

bool TrainMovementController::CanReach(const TrainRails& target) const {
    return currentRailSegment == &target || TrainRails::AreSegmentsConnected(*currentRailSegment, target);
}

TimedRoutine TrainMovementController::Travel(Ref<TrainRails> target, float targetT, Action<> callback) {
    constexpr float StoppingDistance = 0.1f;
    const auto measure = [&] {
        return TrainRails::CalculateDistanceDiff(*currentRailSegment, CurrentT(), *target, targetT);
    };
    float distanceLeft = measure();
    // The sign at the start tells which way the goal lies. If 0.3 left becomes -0.2, the train has
    // passed the goal and the loop ends, though 0.2 is still beyond the stopping distance.
    const float direction = Sign(distanceLeft);
    Log::Info("farther than the stopping distance? {}", TrueOrFalse(std::abs(distanceLeft) > StoppingDistance));
    Log::Info("hold? {}", TrueOrFalse(hold));

    while (std::abs(distanceLeft) > StoppingDistance && !hold && currentRailSegment && target) {
        DriveTowards(distanceLeft);
        CrossJoint(target);
        // After a turn onto a segment that doesn't touch the target there is nothing to measure
        // along, so the last distance stands.
        if (CanReach(*target)) distanceLeft = measure();
        if (Sign(distanceLeft) != direction) break;
        co_await NextFrame();
    }
    // Cleared before the callback, which may begin another travel and store its handle here.
    travelToRoutine = nullptr;
    callback();
}

/// The frame step moves the train by the same speed again, which the next measurement absorbs.
void TrainMovementController::DriveTowards(float distanceLeft) {
    constexpr float AimPast = 0.01f;
    // Distances run along the segment but CurrentSpeed along the train's nose, so a reversed train
    // needs the sign flipped here and again when the speed is stored.
    const float facing = reverseSegment ? -1 : 1;
    float speed = CurrentSpeed * facing;
    const bool brakes = ShouldBreak(speed, distanceLeft + Sign(distanceLeft) * AimPast, maxAcceleration);
    speed += (brakes ? -Sign(speed) : Sign(distanceLeft)) * maxAcceleration * Time::DeltaTime();
    speed = Clamp(speed, -maxSpeed, maxSpeed);
    CurrentSpeed = speed * facing;
    distanceTravelled += speed * Time::DeltaTime();
}

void TrainMovementController::CrossJoint(Ref<TrainRails> target) {
    const TrainRails& left = *currentRailSegment;
    const bool isPastEnd = distanceTravelled > left.Length();
    if (!isPastEnd && distanceTravelled >= 0) return;

    // The target wins if it continues from the crossed end in the same direction; otherwise the
    // nearest segment ahead is taken.
    const bool isTargetNext = isPastEnd ? AreJoined(target->FirstKnot().position, left.LastKnot().position)
                                        : AreJoined(target->LastKnot().position, left.FirstKnot().position);
    if (!isTargetNext) aimedRailSegment = EvaluateAimedRailSegment(Axis::Forward);
    if (!isTargetNext && (!aimedRailSegment || aimedRailSegment == currentRailSegment)) return;

    currentRailSegment = isTargetNext ? target : aimedRailSegment;
    // Carries the overshoot across: 10.3 on a length of 10 becomes 0.3, and -0.2 before a segment
    // of length 8 becomes 7.8. `left` still means the old segment here.
    distanceTravelled += isPastEnd ? -left.Length() : currentRailSegment->Length();
}

bool TrainMovementController::ShouldBreak(float speed, float distanceLeft, float breakingForce) {
    if (speed * distanceLeft < 0) return true;
    // Braking distance is v² / 2a: at speed 2 with force 1, brakes go on from 2 units away. A
    // standing train gets false, or it could never set off.
    return speed != 0 && std::abs(distanceLeft) <= speed * speed / (2 * breakingForce);
}
