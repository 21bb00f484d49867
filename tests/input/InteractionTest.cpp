/*
 * Stages small scenes from YAML text, drives them with taps, presses or colliders moved by hand,
 * and checks which interaction events follow. Where a test listens, it attaches named listeners
 * after staging, because they belong to objects in the scene, and before the input. The heard list
 * then holds the names in the order the events were raised. Other effects are read from the scene
 * itself, as an object switched on or off or a particle system that emits.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Installer.h"
#include "input/IJourneyView.h"
#include "input/interactions/InteractionBase.h"
#include "input/interactions/RaycastSensor.h"
#include "input/interactions/TriggerZones.h"
#include "support/FingerTest.h"

namespace {

/// Makes its own object the engine that zones look for.
class EngineForZones : public Installer, public IJourneyView {
public:
    void InstallBindings(Container& container) override { container.Bind<IJourneyView>(this); }
    Ref<SceneObject> EngineObject() const override { return GetObject(); }
    void MakeEngineLookAt(Ref<Transform>) override {}
    void MakeEngineGlanceAt(Ref<Transform>, float) override {}
};

class InteractionTest : public FingerTest {
protected:
    // Jumps the object to x = 0 and then to x = 10, four steps at each place, so that a zone at
    // the origin gets an overlap and then its end. It does not return the object: a Cart staged at
    // x = 20 is left at x = 10.
    void PassThroughOrigin(std::string_view object) {
        for (const float x : {0.0f, 10.0f}) {
            Find(object).GetTransform().SetPosition({x, 0, 0});
            Step(4);
        }
    }
};

// Bush's start sets off Early and its finish sets off Late. Both Finished events are already heard
// while Early still emits, so Finished does not wait for the particles to end.
TEST_F(InteractionTest, ATapSetsOffAChainAndRearmsLater) {
    Stage(R"(
- name: Bush
  components:
    SphereCollider: {}
    InteractiveObject: {}
    ParticleEnableInteraction: {interactiveObject: ., particleSystemGO: Leaves, particleAnimationDurationSeconds: 1}
- {name: Leaves, active: false}
- name: Early
  components:
    ParticleSystem: {autoPlay: false, looping: true}
    ParticleEffectInteraction: {incidentalStartedTrigger: Bush, particleSystem: ., particleSystemPlaytimeInSeconds: 0.5}
- name: Late
  components:
    ParticleSystem: {autoPlay: false}
    OnTouchParticleEffectInteraction: {incidentalFinshedTrigger: Bush, particleEffect: .}
)");
    for (const char* name : {"Late", "Early"}) Listen(Find<InteractionBase>(name)->Finished(), name);
    TapAt({});
    // Falls within Bush's one second of animation, so it must add nothing to the list.
    TapAt({});
    EXPECT_EQ(TakeHeard(), (Heard{"Early", "Late"}));
    EXPECT_TRUE(Find("Leaves").IsActiveInHierarchy());
    EXPECT_TRUE(Find<ParticleSystem>("Early")->IsEmitting());

    // Outlasts both Bush's 1 second and Early's 0.5 seconds. Early is looping and would not stop
    // by itself, so its silence shows that the interaction stopped it.
    StepSeconds(1.1f);
    EXPECT_FALSE(Find("Leaves").IsActiveInHierarchy());
    EXPECT_FALSE(Find<ParticleSystem>("Early")->IsEmitting());
    TapAt({});
    EXPECT_EQ(TakeHeard(), (Heard{"Early", "Late"}));
}

// The calls are written in the scene text. The one without an "on" acts on the object that holds
// it, which is why Button itself ends up inactive.
TEST_F(InteractionTest, ForwardersRaiseSceneEvents) {
    Stage(R"(
- name: Button
  components:
    SphereCollider: {}
    InteractiveObject: {}
    ButtonObjectInteraction:
      interactiveObject: .
      onPressed: {on: Lamp, call: SceneObject.SetActive, with: true}
      onReleased: {on: Lamp, call: SceneObject.SetActive, with: false}
    TappableInteraction: {interactiveObject: ., onTargetTapped: {call: InteractiveObject.ObjectDisable}}
- {name: Lamp, active: false}
)");
    Press(0, {});
    EXPECT_TRUE(Find("Lamp").IsActiveInHierarchy());
    // One lift yields both results: the release switches Lamp off, and the tap disables Button.
    Lift(0);
    EXPECT_FALSE(Find("Lamp").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Button").IsActiveInHierarchy());
}

TEST_F(InteractionTest, ZonesHearOnlyTheEngineAndDirectionalOnesOnlyOneWay) {
    // Has to precede Stage, whose text names the component.
    Register<EngineForZones>();
    Stage(R"(
- name: Engine
  position: [10, 0, 0]
  components: {SphereCollider: {}, RigidBody: {isKinematic: true}, EngineForZones: {}}
- {name: Cart, position: [20, 0, 0], components: {SphereCollider: {}, RigidBody: {isKinematic: true}}}
- name: Zone
  components:
    BoxCollider: {isTrigger: true}
    ColliderTriggerObject: {}
    DirectionalColliderTriggerObject: {}
    ParticleSystem: {autoPlay: false}
    OnTouchParticleEffectInteraction: {colliderTriggerObject: ., particleEffect: .}
)");
    Listen(Find<InteractionBase>("Zone")->Started(), "triggered");
    Listen(Find<DirectionalColliderTriggerObject>("Zone")->ColliderEntered(), "in");
    Listen(Find<DirectionalColliderTriggerObject>("Zone")->ColliderExited(), "out");
    PassThroughOrigin("Cart");
    EXPECT_EQ(TakeHeard(), Heard{});
    PassThroughOrigin("Engine");
    EXPECT_EQ(TakeHeard(), (Heard{"triggered", "in", "out"}));
    // The next pass follows the same path as the last, so only the rotation can make the
    // directional zone fall silent. The plain zone still triggers.
    Find("Engine").GetTransform().SetLocalEulerAngles({0, 180, 0});
    PassThroughOrigin("Engine");
    EXPECT_EQ(TakeHeard(), Heard{"triggered"});
}

// No component here binds an IJourneyView. ColliderTriggerObject then stays silent for Cart, while
// OnZoneEvent still reacts to it; its exit call switches off Cart itself, which is the visible
// proof.
TEST_F(InteractionTest, WithoutAJourneyOnlyThePlainZoneReports) {
    Stage(R"(
- {name: Cart, position: [20, 0, 0], components: {SphereCollider: {}, RigidBody: {isKinematic: true}}}
- name: Zone
  components:
    BoxCollider: {isTrigger: true}
    ColliderTriggerObject: {}
    OnZoneEvent: {OnZoneExitEvent: {on: Cart, call: SceneObject.SetActive, with: false}}
)");
    Listen(Find<ColliderTriggerObject>("Zone")->ColliderEntered(), "in");
    PassThroughOrigin("Cart");
    EXPECT_EQ(heard, Heard{});
    EXPECT_FALSE(Find("Cart").IsActiveInHierarchy());
}

// Two rays per direction and the middle one make five hits. Grass is nearer but lies outside the
// layer mask, so each hit must be Fence.
TEST_F(InteractionTest, TheSensorReportsItsMiddleRayAndThenEachSideFromOutsideIn) {
    Stage(R"(
- {name: Sensor, components: {RaycastSensor: {layerMask: [TrackBlocker], raysPerDirection: 2}}}
- {name: Grass, position: [0, 0, 2], components: {BoxCollider: {}}}
- {name: Fence, layer: TrackBlocker, position: [0, 0, 5.5], components: {BoxCollider: {size: [30, 2, 1]}}}
)");
    std::vector<int> across;
    for (const auto& hit : Find<RaycastSensor>("Sensor")->CollectSensorData()) {
        EXPECT_EQ(hit.Name, "Fence");
        across.push_back(RoundToInt(hit.Position.x));
    }
    // Fence's near face is at z = 5.5 - 0.5 = 5. Hits at 5 and about 2 to each side fit rays at 45
    // and 22.5 degrees: 5 * tan 45 = 5, and 5 * tan 22.5 = 2.07, which rounds to 2.
    EXPECT_THAT(across, testing::ElementsAre(0, -5, -2, 5, 2));
}

}  // namespace
