/*
 * Drives scripted actions through the management service, frame by frame, and checks what they
 * announce and when they leave an agent's queue. Countdown actions end after a set number of
 * updates, alone or as the two children of a composite, and their listeners write a letter into a
 * string with one place per frame. The second test covers an action that refuses cancelling, first
 * when it is replaced and then when its agent turns invalid.
 */
#include "core/actions/ActionManagementService.h"
#include "core/actions/CompositeActions.h"
#include "support/EngineTest.h"

namespace Pellimore::ActionManagement {
namespace {

using enum ActionState;
using Children = std::vector<SharedAction>;

// Ends on the update that brings the counter to zero: After(3, Success) gives InProgress twice and
// Success on the third CustomUpdate.
struct Countdown : CustomAction {
    Countdown(int updates, ActionState end, bool canCancel) : CustomAction(canCancel), updates(updates), end(end) {}
    void CustomStart() override {}
    ActionState CustomUpdate() override { return --updates > 0 ? InProgress : end; }

    int updates;
    ActionState end;
};

SharedAction After(int updates, ActionState end, bool canCancel = true) {
    return std::make_shared<Countdown>(updates, end, canCancel);
}

template <class Composite>
SharedAction Both(SharedAction first, SharedAction second) {
    return std::make_shared<Composite>(true, Children{first, second});
}

struct Agent : Object, IActionAgent {
    bool IsValid() const override { return isValid; }

    bool isValid = true;
};

TEST(Actions, CompositesAnnounceOneEndAndLeaveTheQueue) {
    // The first child decides a PriotisedActionGroup, even while the second would need nine
    // updates. An ActionGroup waits for its slower child, and here one failed child does not fail
    // it.
    const std::tuple<SharedAction, std::string> cases[] = {
        {After(3, Success), "...S."},
        {Both<ActionGroup>(After(1, Failure), After(2, Success)), "..S.."},
        {Both<PriotisedActionGroup>(After(1, Failure), After(1, Success)), ".F..."},
        {Both<PriotisedActionGroup>(After(1, Success), After(9, Success)), ".S..."},
        {Both<ActionSequence>(After(1, Success), After(1, Success)), "...S."},
        {Both<ActionSequence>(After(1, Failure), After(1, Success)), ".F..."},
        {Both<ActionSelector>(After(1, Failure), After(1, Success)), "....S"},
        {Both<ActionSelector>(After(1, Failure), After(1, Failure)), "....F"},
    };
    for (const auto& [action, expected] : cases) {
        Agent agent;
        ActionManagementService service;
        std::string heard;
        action->Finished().AddListener({&agent, [&] { heard += 'S'; }});
        action->Failed().AddListener({&agent, [&] { heard += 'F'; }});
        service.Enqueue(agent, action);
        for (std::size_t frame = 1; frame <= 5; ++frame) {
            service.Update();
            // A dot fills a frame without an announcement. A second announcement would take the
            // next frame's place and give "...SS" instead of "...S.".
            if (heard.size() < frame) heard += '.';
        }
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(action->State(), expected.find('S') != std::string::npos ? Success : Failure);
        EXPECT_EQ(service.Count(agent), 0);
    }
}

TEST(Actions, AStubbornActionOutlastsReplacementButNotItsAgent) {
    Agent agent;
    ActionManagementService service;
    int cancellations = 0;
    const SharedAction stubborn = After(9, Success, false);
    const SharedAction dropped = After(1, Success);
    stubborn->Cancelled().AddListener(::Action<>(&agent, [&] { ++cancellations; }));
    for (const SharedAction& action : {stubborn, dropped, After(1, Success)}) service.Enqueue(agent, action);
    // Replacing drops the two cancellable actions but not the stubborn one, which leaves it and
    // the new action: a count of 2.
    service.SetAction(agent, After(1, Success));
    dropped->Update();
    EXPECT_EQ(service.Count(agent), 2) << "the end of a dropped action removes no other";
    EXPECT_EQ(cancellations, 0);

    agent.isValid = false;
    service.Update();
    EXPECT_EQ(cancellations, 1);
    EXPECT_EQ(service.Count(agent), 0);
}

}  // namespace
}  // namespace Pellimore::ActionManagement
