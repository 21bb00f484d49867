/*
 * Passes the reactions that a ride asks for on to the people aboard, and watches the ride's speed
 * to tell when the train gets going again after a stop. Requests go through `RequestReaction`,
 * which applies the reaction to each person the journey has attached. `FeelPace` keeps its own
 * timer and flag between calls, and so has to be called once per frame for the timer to be right.
 */
#include "trains/carts/CartRideReactions.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "trains/journey/JourneyController.h"
#include "world/passengers/Human.h"
#include "world/passengers/states/HumanStates.h"

namespace {

using Reaction = CartRideReactions::PeopleRideReactions;
using Line = HumanAudioController::HumanAudioListIndex;

void React(Human& human, Reaction reaction) {
    switch (reaction) {
        case Reaction::JerkForward: human.TrySetState(ThenIdle<JerkForwardState>()); break;
        case Reaction::JerkBack: human.TrySetState(ThenIdle<JerkBackState>()); break;
        case Reaction::Compression: human.TrySetState(ThenIdle<CompressionState>()); break;
        case Reaction::Cheer: human.TrySetState(ThenIdle<CheeringState>()); break;
        case Reaction::FreakOut: human.TrySetState(ThenIdle<FreakOutState>()); break;
        // This reaction and `HandsUp` set no state here: they play a line at once, and `HandsUp`
        // also triggers an animation.
        case Reaction::Breaking: human.GetHumanAudioController()->PlayHumanAudioInstant(Line::BreakingReaction); break;
        case Reaction::HandsUp:
            human.GetComponent<Animator>()->SetTrigger("HandsUp");
            human.GetHumanAudioController()->PlayHumanAudioInstant(Line::Cheer);
            break;
    }
}

}  // namespace

void CartRideReactions::Describe(TypeBuilder<CartRideReactions>& type) {
    using Self = CartRideReactions;
    type.Base<RideEvents>();
    type.InjectOptional(&Self::journeyController);
    type.Field("OnResumeJourney", &Self::OnResumeJourney);
    type.Operation("RequestReaction", &Self::RequestReaction);
    type.Operation("RequestJerkForward", &Self::RequestJerkForward);
    type.Operation("RequestJerkBack", &Self::RequestJerkBack);
    type.Operation("RequestCompression", &Self::RequestCompression);
    type.Operation("RequestCheer", &Self::RequestCheer);
    type.Operation("RequestFreakOut", &Self::RequestFreakOut);
    type.Operation("RequestHandsUp", &Self::RequestHandsUp);
}

void CartRideReactions::RequestReaction(PeopleRideReactions requestedReaction) const {
    // The controller is injected as optional, so a scene without a journey ignores requests.
    if (!journeyController) return;
    for (const Ref<Human>& human : journeyController->GetHumansAttached()) {
        if (human) React(*human, requestedReaction);  // A seat may only be reserved.
    }
}

void CartRideReactions::FeelPace(const Ride& ride) {
    constexpr float StandingSpeed = 1, StopSeconds = 1, TravellingSpeed = 5;
    // One call at speed 1 or more starts the count again, so short halts do not add up.
    standingDuration = ride.speed < StandingSpeed ? standingDuration + Time::DeltaTime() : 0;
    if (standingDuration > StopSeconds) speedUpOnLevelPlaneReset = true;
    // After 1.2 s of standing, reaching speed 6 forward on level track meets these conditions with
    // the flag set. A halt of 0.4 s does not set it, and speed gained on a slope does not count
    // until the track is level.
    if (ride.isMovingForward && std::abs(ride.climb) < Level && ride.speed > TravellingSpeed)
        FireOnce(OnResumeJourney, speedUpOnLevelPlaneReset);
}
