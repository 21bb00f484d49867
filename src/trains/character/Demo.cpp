/*
 * Moves an engine by writing its transform frame by frame. Perform runs the show in sequence: back
 * off, drive in, greet, drive out, with DriveTo and Greet awaited so that the next act starts when
 * the last one ends. The speed field carries over from Perform into DriveTo, which leaves it at
 * zero, so the second drive starts from rest.
 */
#include "trains/character/Demo.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/Texture.h"
#include "trains/character/TrainCharacter.h"
#include "trains/face/EyeBlinks.h"
#include "trains/face/LookingController.h"

namespace {
constexpr float TopSpeed = 7, Braking = 15, Acceleration = 7, StoppingDistance = 0.25f;
}

void Demo::Describe(TypeBuilder<Demo>& type) {
    type.Field("brassick", &Demo::brassick);
    type.Field("smileFaceTexture", &Demo::smileFaceTexture);
    type.Field("smileFaceEyesClosedTexture", &Demo::smileFaceEyesClosedTexture);
    type.Field("normalFaceTexture", &Demo::normalFaceTexture);
    type.Field("normalFaceEyesClosedTexture", &Demo::normalFaceEyesClosedTexture);
    type.Field("eyesWideFaceTexture", &Demo::eyesWideFaceTexture);
    type.Field("squintFaceTexture", &Demo::squintFaceTexture);
}

TimedRoutine Demo::Perform() {
    constexpr float RunUp = 10;
    Transform& engine = brassick->GetTransform();
    const Vec3 parkingSpot = engine.Position();
    engine.SetPosition(parkingSpot - engine.Forward() * RunUp);
    speed = TopSpeed;
    co_await NextFrame();
    LookAhead();
    co_await DriveTo(parkingSpot);
    co_await Greet();
    LookAhead();
    brassick->GetEyeBlinks()->Blink();
    co_await DriveTo(FarAhead());
}

/// It never reverses, so a long frame that carries it past the spot counts as arriving.
TimedRoutine Demo::DriveTo(Vec3 parkingSpot) {
    constexpr float Crawl = 0.1f;
    Transform& engine = brassick->GetTransform();
    for (;; co_await NextFrame()) {
        const float remaining = Dot(parkingSpot - engine.Position(), engine.Forward());
        if (remaining <= 0 || (remaining <= StoppingDistance && speed <= Crawl)) break;
        // Stopping from speed v takes v squared / (2 * Braking): from 7 that is 49 / 30, about
        // 1.63, so braking starts within about 1.88 of the spot. If the engine slows too early,
        // this turns false and it speeds up again instead of stalling short.
        const bool mustBrake = remaining - StoppingDistance < speed * speed / (2 * Braking);
        speed = Clamp(speed + (mustBrake ? -Braking : Acceleration) * Time::DeltaTime(), 0, TopSpeed);
        engine.SetPosition(engine.Position() + engine.Forward() * speed * Time::DeltaTime());
        brassick->GetAnimator()->SetFloat("travelSpeed", speed);
    }
    speed = 0;
    brassick->GetAnimator()->SetFloat("travelSpeed", 0);
}

TimedRoutine Demo::Greet() {
    constexpr float LookSeconds = 5;
    // The look outlasts the greeting's 4 seconds (1 + 0.25 + 1.25 + 1.5), so it is still in force
    // when Perform calls LookAhead.
    brassick->GetLookingController()->SetTemporaryObjectOfInterest(Camera::Main()->GetTransform(), LookSeconds);
    brassick->GetEyeBlinks()->Blink();
    co_await Seconds(1);
    brassick->Whistle();
    for (const float pause : {0.25f, 1.25f, 1.5f}) {
        brassick->GetEyeBlinks()->Blink();
        co_await Seconds(pause);
    }
}

Vec3 Demo::FarAhead() const { return brassick->GetTransform().Position() + brassick->GetTransform().Forward() * 50.0f; }

// The point is fixed in the world, so it is set anew after parking: the first one, taken 10 back,
// lies just 40 beyond the spot.
void Demo::LookAhead() const {
    brassick->GetLookingController()->SetPointOfInterestIndefinitely(FarAhead() + Axis::Up * 1.5f);
}
