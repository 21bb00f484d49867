/*
 * Exercises delegates, events and streams without an engine, mostly by hooking up a listener that
 * writes down each value it hears. The order and number of the values written show how dispatch
 * copes with listeners that are removed, throw or are destroyed while it runs.
 */
#include <gmock/gmock.h>

#include "engine/events/ReactiveProperty.h"
#include "engine/events/SceneEvent.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Derives from Object so that it can own a delegate. The two methods share a signature, so
// delegates to them differ by method alone.
struct Ear : Object {
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.insert(heard.end(), 2, value); }

    std::vector<int> heard;
};

TEST(Delegate, EqualsByTargetAndMethodOrByToken) {
    Ear left, right;
    // A lambda cannot be compared, so its delegate carries a token: a copy equals it, and a
    // delegate made from a method does not.
    const Action<int> method(&left, &Ear::Hear), lambda(&left, [&](int) { left.Hear(0); });
    EXPECT_TRUE(method == Action<int>(&left, &Ear::Hear));
    EXPECT_FALSE(method == Action<int>(&right, &Ear::Hear));
    EXPECT_FALSE(method == Action<int>(&left, &Ear::HearTwice));
    EXPECT_TRUE(lambda == Action<int>(lambda));
    EXPECT_FALSE(lambda == method);

    const auto capturing = [&](int) { left.Hear(0); };
    static_assert(!std::is_constructible_v<Action<int>, decltype(capturing)>, "it must name its owner");
}

TEST(Event, DispatchesOverACopyAndSurvivesFailures) {
    LogCapture log;
    Ear ear;
    Event<int> event;
    // Dispatch runs over a copy and each removal takes out one registration. Value 1 still reaches
    // both Hears, 2 reaches the one that is left, and 3 reaches none, which gives 1, 1, 2. The
    // exception ends only the listener that threw it.
    event.AddListener({&ear, [&](int) {
                           event.RemoveListener({&ear, &Ear::Hear});
                           throw std::runtime_error("deaf");
                       }});
    event.AddListener({&ear, &Ear::Hear});
    event.AddListener({&ear, &Ear::Hear});
    for (const int value : {1, 2, 3}) event.Invoke(value);
    EXPECT_THAT(ear.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(log.TakeFailures(), testing::Each(HasSubstr("deaf")));
}

TEST(Event, AListenerMayDestroyTheEventAndOtherListeners) {
    Ear survivor;
    auto doomed = std::make_unique<Ear>();
    auto event = std::make_unique<SceneEvent<int>>();
    // The event and the second listener's target are gone before the dispatch moves on. The
    // destroyed target is passed over, and the survivor still hears 5.
    event->AddListener(Unowned([&](int) {
        event.reset();
        doomed.reset();
    }));
    event->AddListener({doomed.get(), &Ear::Hear});
    event->AddListener({&survivor, &Ear::Hear});
    event->Invoke(5);
    EXPECT_THAT(survivor.heard, ElementsAre(5));
}

TEST(Streams, PropertiesTellTheCurrentValueThenOnlyChanges) {
    Ear ear;
    ReactiveProperty<int> level(1);
    const Subscription subscription = level.Subscribe({&ear, &Ear::Hear});
    // Subscribing tells 1 at once. Setting 1 again and the second 2 are no changes, and 4 comes
    // after the subscription has ended.
    for (const int value : {1, 2, 2, 3}) level.Set(value);
    subscription.Dispose();
    level.Set(4);
    EXPECT_THAT(ear.heard, ElementsAre(1, 2, 3));
}

TEST(Streams, ReplayAndOperatorsCompose) {
    Ear ear;
    ReplaySubject<int> early;
    Subject<std::string> words;
    early.OnNext(1);
    early.OnNext(20);
    words.OnNext("unheard");

    const auto lengths = words.Select([](const std::string& word) { return static_cast<int>(word.size()); });
    // The 1 and 20 are replayed, and 20 is filtered out. A plain Subject keeps nothing, so
    // "unheard" stays unheard, while "toot" gives 4. The merged stream completes only when both
    // sources have, hence a single -1 after the 4.
    early.Merge(lengths).Where([](int value) { return value < 10; }).Subscribe({&ear, &Ear::Hear}, {&ear, [&] {
                                                                                                        ear.Hear(-1);
                                                                                                    }});
    early.OnCompleted();
    words.OnNext("toot");
    words.OnCompleted();
    EXPECT_THAT(ear.heard, ElementsAre(1, 4, -1));
}

}  // namespace
