/*
 * Checks how many particles an emitter makes, when it counts as playing, where its particles fly
 * and when a finished effect leaves the scene. Each test loads a small scene from YAML, lets time
 * pass or emits by hand, and reads the particles back.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> Make(const std::string& fields) {
        LoadScene("[{name: Effect, position: [10, 0, 0], components: {ParticleSystem: {" + fields + "}}}]");
        return Find<ParticleSystem>("Effect");
    }
};

TEST_F(ParticleSystemTest, EmitsAsManyAsItsSettingsSay) {
    struct Case {
        const char* fields;
        int afterTwoSeconds;
    };
    // Without looping, emission lasts one second here, so a rate of 10.2 gives 10 instead of 20. A
    // looping burst with a duration of 0.9 fires at 0, 0.9 and 1.8, which makes 15. The timed
    // burst fires at 0.2 and 0.7, which makes 8; its third cycle, at 1.2, comes too late.
    for (const Case& each : {
             Case{"rate: 10.2, looping: true", 20},
             Case{"rate: 10.2", 10},
             Case{"rate: 10.2, looping: true, prewarm: 1", 30},
             Case{"rate: 1e9, maxParticles: 7", 7},
             Case{"rate: 10, autoPlay: false", 0},
             Case{"rate: 10, burst: 5, emissionEnabled: false", 0},
             Case{"burst: 5, looping: true, duration: 0.9", 15},
             Case{"bursts: [{time: 0.2, count: 4, cycles: 3, interval: 0.5}]", 8},
         }) {
        const Ref<ParticleSystem> system = Make(std::string("lifetime: 9, ") + each.fields);
        StepSeconds(2);
        EXPECT_EQ(system->ParticleCount(), each.afterTwoSeconds) << each.fields;
    }
}

TEST_F(ParticleSystemTest, StopSparesTheLivingAndPlayBurstsAgain) {
    const Ref<ParticleSystem> system = Make("burst: 5, duration: 9, lifetime: 1");
    Step();
    system->SetFirstBurst(3);
    system->Play();
    Step();
    system->Stop();
    system->Emit(2);
    // The first 5 live on, Play adds the new burst of 3, and Emit adds 2 even after Stop.
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_TRUE(system->IsPlaying());
    StepSeconds(1.1f);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyFromWhereTheEmitterWas) {
    const Ref<ParticleSystem> system = Make("angle: 0, speed: 3, gravity: 2, wind: [0, 0, 1], lifetime: 9");
    system->Emit(1);
    system->GetTransform().SetPosition({});
    StepSeconds(1);
    // Speed 3 upward less half of gravity 2 leaves y = 2 after one second, and x stays 10 although
    // the emitter has moved.
    EXPECT_THAT(system->Particles()[0].position, IsNear(Vec3(10, 2, 1), 0.03f));
}

TEST_F(ParticleSystemTest, AMeshShapeEmitsFromItsSurface) {
    const Ref<ParticleSystem> system = Make("shape: Mesh, shapeMesh: builtin/sphere");
    system->Emit(50);
    for (const Particle& particle : system->Particles())
        EXPECT_NEAR(Distance(particle.position, {10, 0, 0}), 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndAFinishedEffectRemovesItself) {
    LoadScene(R"(
- name: Effect
  components: {ParticleSystem: {autoPlay: false, burst: 1, destroyWhenDone: true}}
  children: [{name: Sparks, components: {ParticleSystem: {autoPlay: false, burst: 4}}}])");
    // An effect that has not played yet must not count as done and remove itself.
    StepSeconds(3);
    Find<ParticleSystem>("Effect")->Play();
    Step();
    EXPECT_EQ(Find<ParticleSystem>("Sparks")->ParticleCount(), 4);
    StepSeconds(1.2f);
    EXPECT_FALSE(Scene::Find("Effect"));
}

}  // namespace
