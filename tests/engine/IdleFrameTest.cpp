/*
 * Counts heap allocations through the sanitizer's malloc hook while a small scene runs, and
 * demands none once it has settled. The scene keeps a routine, a tween, physics and a camera busy.
 */
#if __has_feature(address_sanitizer)

#include <sanitizer/allocator_interface.h>

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

// Counted per thread, so allocations on other threads do not disturb the test.
thread_local int allocations = 0;

class Busy : public SceneComponent {
    void OnStarted() override {
        StartRoutine(Tick());
        // Sixty seconds outlast the four that are stepped, so the tween does not end while
        // counting.
        Tweens::Move(GetTransform(), {0, 0, 9}, 60);
    }
    void OnFrame() override { GetTransform().Rotate({0, 1, 0}); }

    TimedRoutine Tick() {
        while (true) {
            co_await NextFrame();
            co_await Seconds(0.1f);
        }
    }
};

using IdleFrameTest = EngineTest;

TEST_F(IdleFrameTest, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    Register<Busy>();
    LoadScene(R"(
        - {name: Mover, components: {Busy: {}, BoxCollider: {}, RigidBody: {isKinematic: true}}}
        - {name: Zone, components: {BoxCollider: {isTrigger: true, size: [30, 30, 30]}}}
        - {from: buildings/windmill}
        - {name: Camera, tag: MainCamera, components: {Camera: {}, EventSystem: {}}})");
    StepSeconds(2);
    // Starting up has to allocate, which proves that the hook works; the exchange also resets the
    // count.
    ASSERT_GT(std::exchange(allocations, 0), 0);

    StepSeconds(2);
    EXPECT_EQ(allocations, 0);
}

}  // namespace

#endif
