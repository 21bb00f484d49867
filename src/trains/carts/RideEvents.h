#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

class Accelerometer;

/// Turns a cart's jolts and slopes into events. Each fires once, and again only after the ride has calmed down.
class RideEvents : public SceneComponent {
public:
    static void Describe(TypeBuilder<RideEvents>& type);

    SceneEvent<> OnJerkFWD;
    SceneEvent<> OnJerkBack;
    SceneEvent<> OnCompression;
    SceneEvent<> OnSuccessfullHillClimb;
    SceneEvent<> OnDownHillSpeedUpFWD;
    SceneEvent<> OnDownHillSpeedUpBack;

protected:
    /// What one physics step feels like.
    struct Ride {
        float climb;  ///< The sine of the slope that the cart faces up.
        Vec3 gForce;
        float speed;
        bool isMovingForward;
    };

    // What the two kinds of listener disagree on.
    virtual bool IsCalm(const Ride& ride) const = 0;
    virtual bool IsToiling(const Ride& ride) const = 0;
    virtual bool IsPlunging(const Ride& ride) const = 0;
    virtual bool IsSlidingBack(const Ride& ride) const = 0;
    /// After the jolts, and before the slopes.
    virtual void FeelPace(const Ride&) {}

    static void FireOnce(const SceneEvent<>& event, bool& isArmed);

private:
    static constexpr float LongAgo = -9999;

    void OnCreated() override;
    void OnStarted() override;
    void OnPhysicsStep() override;

    void Rearm(const Ride& ride);
    void FeelJolts(Vec3 gForce);
    void FeelClimb(const Ride& ride);

    float jerkSensitivity = 0.67f;

    Ref<Accelerometer> accelerometer;
    Vec3 prevGForce;
    bool jerkReset = false;
    bool compressionReset = false;
    bool downhillCheerReset = false;
    bool slidingBackScareReset = false;
    float slopeEffortDuration = 0;
    float timeOfLastSlopeEffort = LongAgo;
};

/// Ride events for steeper hills than most lines have, with nothing attached to them.
class PeopleRideReactions : public RideEvents {
    bool IsCalm(const Ride& ride) const override { return std::abs(ride.gForce.y) < 0.05f; }
    bool IsToiling(const Ride& ride) const override { return ride.climb > 0.76f && ride.speed < 5; }
    bool IsPlunging(const Ride& ride) const override {
        return ride.climb < -0.67f && ride.gForce.y > 0.3f && ride.gForce.z < -0.5f;
    }
    bool IsSlidingBack(const Ride& ride) const override {
        return ride.climb > 0.67f && ride.gForce.y > 0.1f && ride.gForce.z > 0.5f;
    }
};
