/*
 * Checks that a routine can wait for a thread without stopping the frames, and that a label shows
 * the stored support identifier.
 */
#include <thread>

#include "services/platform/SupportIdentifier.h"
#include "services/platform/ThreadWrapper.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;

class Waiter : public SceneComponent {
public:
    void Await(std::function<void()> work) { StartRoutine(Wait(std::move(work))); }

    bool hasResumed = false;

private:
    // The flag is set only after the thread's work has ended, so it tells a test whether the
    // routine is still waiting.
    TimedRoutine Wait(std::function<void()> work) {
        co_await ThreadWrapper::CreateThread(work);
        hasResumed = true;
    }
};

using PlatformUtilitiesTest = ServicesTest;

TEST_F(PlatformUtilitiesTest, FramesGoOnWhileARoutineWaitsForAThread) {
    std::promise<void> signal;
    const auto waiter = SceneObject::Create("Waiter").AddComponent<Waiter>();
    // A std::function must be copyable and a plain future is not, so the lambda holds a shared
    // one.
    waiter->Await([go = signal.get_future().share()] { go.wait(); });
    Step(3);
    EXPECT_FALSE(waiter->hasResumed);
    signal.set_value();
    // The thread ends in real time, so each of the 100 tries sleeps a little to let it finish.
    EXPECT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return waiter->hasResumed;
        },
        100));
}

TEST_F(PlatformUtilitiesTest, ShowsTheSupportIdentifierUntilItIsCleared) {
    const std::string scene = "[{name: Code, components: {Label: {text: '?'}, SupportIdentifierController: {}}}]";
    SupportIdentifierService::SetUUID("1234");
    Stage(scene);
    EXPECT_EQ(TextOf("Code"), "1234");
    SupportIdentifierService::ClearUUID();
    Stage(scene);
    // The new label starts as "?", so an empty text shows that the controller writes even a
    // cleared identifier.
    EXPECT_EQ(TextOf("Code"), "");
}

}  // namespace
