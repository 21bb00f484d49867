/*
 * Sets how steep and how forceful a ride must be before it counts as calm, toiling, plunging or
 * sliding back. RideEvents::OnPhysicsStep asks these questions as it runs, so the limits here
 * decide when its events rearm and fire. The Request methods are argument-free calls that end in
 * RequestReaction with a fixed reaction.
 */
#pragma once

#include "trains/carts/RideEvents.h"

class JourneyController;

namespace Cindergrove::Scripts::Carts {

/// A cart's ride events, and the passengers' reactions that its template wires to them.
class CartRideReactions : public RideEvents {
public:
    enum class PeopleRideReactions { JerkForward, JerkBack, Compression, Cheer, FreakOut, Breaking, HandsUp };

    static void Describe(TypeBuilder<CartRideReactions>& type);

    /// Of everyone on the train.
    void RequestReaction(PeopleRideReactions requestedReaction) const;
    void RequestJerkForward() const { RequestReaction(PeopleRideReactions::JerkForward); }
    void RequestJerkBack() const { RequestReaction(PeopleRideReactions::JerkBack); }
    void RequestCompression() const { RequestReaction(PeopleRideReactions::Compression); }
    void RequestCheer() const { RequestReaction(PeopleRideReactions::Cheer); }
    void RequestFreakOut() const { RequestReaction(PeopleRideReactions::FreakOut); }
    void RequestHandsUp() const { RequestReaction(PeopleRideReactions::HandsUp); }

    /// Up to speed on level track, after a stop.
    SceneEvent<> OnResumeJourney;

private:
    static constexpr float Level = 0.1f;

    // Either condition is enough: on a 0.3 climb, a steady gForce.z of 0.02 already rearms the
    // downhill cheer and the sliding scare.
    bool IsCalm(const Ride& ride) const override {
        return std::abs(ride.climb) < Level || std::abs(ride.gForce.z) < 0.05f;
    }
    // A sine of 0.5 is a slope of 30 degrees.
    bool IsToiling(const Ride& ride) const override { return ride.climb > 0.5f; }
    bool IsPlunging(const Ride& ride) const override {
        return ride.climb < -0.4f && (ride.gForce.y > 0.15f || ride.gForce.z < -0.45f);
    }
    // Asked only when the cart is not moving forward, which includes standing still.
    bool IsSlidingBack(const Ride& ride) const override { return ride.climb > 0.4f && ride.gForce.z > 0.4f; }
    void FeelPace(const Ride& ride) override;

    Ref<JourneyController> journeyController;
    float standingDuration = 0;
    bool speedUpOnLevelPlaneReset = false;
};

}  // namespace Cindergrove::Scripts::Carts

using Cindergrove::Scripts::Carts::CartRideReactions;
