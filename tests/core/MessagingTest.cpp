/*
 * Checks event dispatch, message queues and state changes, mainly by letting callbacks add letters
 * to a string whose order shows what ran. The messaging tests work on the one MessagingManager
 * instance and address channels by name; the state test drives its machine with engine steps.
 */
#include "core/messaging/MessagingManager.h"
#include "core/states/StateMachine.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellimore::Messaging;
using Pellimore::Messaging::EventSystem::SimpleEvent;
using Pellimore::StateMachine::BehaviourState;

struct Machine : Pellimore::StateMachine::StateMachine {
    using StateMachine::ChangeState;
};

using MessagingTest = EngineTest;
using StateMachineTest = EngineTest;

TEST_F(MessagingTest, DispatchesOverACopyByTextOrHash) {
    MessagingManager& manager = MessagingManager::Instance();
    const Channel& yard = manager.CreateChannel("yard");
    std::string heard;
    const Listener late{&manager, [&](SimpleEvent*) { heard += 'B'; }};
    manager.RegisterEvent("yard", "horn", {&manager, [&](SimpleEvent*) {
                                               heard += 'A';
                                               manager.RegisterEvent("yard", "horn", late);
                                           }});
    SimpleEvent event;
    manager.DispatchEvent("yard", "horn", &event);
    // The first dispatch filled in m_Type, which finds the same event here. B was registered
    // during that dispatch, was not in the copy being walked, and is heard only now: A, then A and
    // B.
    manager.DispatchEvent("yard", event.m_Type, nullptr);
    EXPECT_EQ(heard, "AAB");

    manager.RegisterSingleEvent("yard", "horn", late);
    // RegisterSingleEvent has replaced the earlier listeners, so taking out this one leaves the
    // list empty.
    manager.UnregisterEvent("yard", "horn", late);
    EXPECT_TRUE(yard.EventList().empty());
}

TEST_F(MessagingTest, QueuesOldestFirstOnAChannelMadeOnDemand) {
    MessagingManager& manager = MessagingManager::Instance();
    for (const int type : {1, 2}) manager.QueueMessage("post", SimpleBroadcast(type));
    EXPECT_EQ(manager.DequeueMessage("post").m_Type, 1);
    manager.ClearChannel("post");
    // Clearing discarded the waiting message 2, and an empty queue throws.
    EXPECT_THROW(manager.DequeueMessage("post"), std::out_of_range);
}

TEST_F(StateMachineTest, RunsTheCurrentStateAndIgnoresAChangeToIt) {
    const Ref<Machine> machine = SceneObject::Create("Machine").AddComponent<Machine>();
    std::string heard;
    const auto note = [&](char letter) { return Action<>(machine, [&heard, letter] { heard += letter; }); };
    const auto state = std::make_shared<BehaviourState<int>>(note('E'), note('L'), note('X'));
    machine->ChangeState(state);
    // Changing to the current state neither leaves nor enters it: one E, an L for each of the two
    // steps, and X only when another state comes. The refused null does not leave it either.
    machine->ChangeState(state);
    Step(2);
    EXPECT_THROW(machine->ChangeState(nullptr), std::invalid_argument);
    machine->ChangeState(std::make_shared<BehaviourState<>>());
    EXPECT_EQ(heard, "ELLX");
}

}  // namespace
