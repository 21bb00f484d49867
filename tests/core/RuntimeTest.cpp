/*
 * Checks the runtime building blocks: event slots, the service container, singletons, the updater
 * and the main-thread dispatcher. Listeners write to a diary whose text shows who ran and in which
 * order, and Take empties it between triggers. The engine tests step frames, load scenes or
 * restart to show when work runs and how long registered objects last.
 */
#include <thread>

#include "core/EventSlot.h"
#include "core/ServiceContainer.h"
#include "core/runtime/MainThreadDispatcher.h"
#include "core/runtime/ServiceUpdater.h"
#include "support/EngineTest.h"

namespace {

struct Diary : Object {
    void A() { text += 'A'; }
    void B() { text += 'B'; }
    void Number(int value) { text += std::to_string(value); }
    std::string Take() { return std::exchange(text, ""); }

    std::string text;
};

TEST(EventSlot, WalksTheLiveList) {
    Diary diary;
    EventSlot<> slot;
    Action<> leaver;
    // leaver is declared first because its callback refers to it by name. At index 0 it removes
    // itself, A slides into its place and the walk goes on at index 1, where the three added B
    // listeners stand.
    leaver = {&diary, [&] {
                  slot.RemoveListener(leaver);
                  for (int i = 0; i < 3; ++i) slot.AddListener({&diary, &Diary::B});
              }};
    slot.AddListener(leaver);
    slot.AddListener({&diary, &Diary::A});
    slot.Trigger();
    EXPECT_EQ(diary.Take(), "BBB") << "the one after a leaver is skipped; newcomers run";

    // Equal listeners may be added repeatedly, and one removal takes out one of them: three B
    // become two.
    slot.RemoveListener({&diary, &Diary::B});
    slot.Trigger();
    EXPECT_EQ(diary.Take(), "ABB");
}

TEST(EventSlot, RunsParameterlessListenersFirstAndCatchesNothing) {
    Diary diary;
    EventSlot<int> slot;
    IEventRegister<int>& listeners = slot;
    listeners.AddListener({&diary, &Diary::Number});
    listeners.AddListener({&diary, &Diary::A});
    slot.Trigger(7);
    // Number was added first, yet A runs before it because A takes no argument.
    EXPECT_EQ(diary.Take(), "A7");

    listeners.AddListener([] { throw std::runtime_error("stop"); });
    EXPECT_THROW(slot.Trigger(8), std::runtime_error);
    // The throwing listener takes no argument and so comes before Number, which is not reached.
    EXPECT_EQ(diary.Take(), "A");
}

TEST(EventSlot, SurvivesAListenerThatDestroysItsOwner) {
    Diary diary;
    auto gone = std::make_unique<Diary>();
    auto slot = std::make_unique<EventSlot<int>>();
    // Frees the slot in the middle of its own trigger. The walk must still go on, skip the
    // listener whose owner is gone and reach Number with the value 3.
    slot->AddListener(Unowned([&] {
        slot.reset();
        gone.reset();
    }));
    slot->AddListener({gone.get(), &Diary::A});
    slot->AddListener({&diary, &Diary::Number});
    slot->Trigger(3);
    EXPECT_EQ(diary.Take(), "3");
}

struct IPost {
    virtual ~IPost() = default;
};
struct Post : Object, IPost {};

class Mayor : public Singleton<Mayor> {
public:
    int oaths = 0;

private:
    void OnInitialize() override { ++oaths; }
};

using CoreRuntimeTest = EngineTest;

TEST_F(CoreRuntimeTest, ServicesAreFoundByExactTypeUntilTheirSceneOrRunEnds) {
    const auto post = std::make_shared<Post>();
    LoadScene("[]");
    ServiceContainer::AddServiceForActiveSceneDuration<IPost>(std::make_shared<Post>());
    ServiceContainer::AddServiceForActiveSceneDuration<IPost>(post);
    EXPECT_EQ(ServiceContainer::GetService<IPost>(), post.get());
    // Lookup goes by the type a service was registered under, so the class behind IPost is not
    // found.
    EXPECT_FALSE(ServiceContainer::GetService<Post>());
    EXPECT_EQ(log.Count("No service exists for type"), 1);

    LoadScene("[]");
    EXPECT_FALSE(ServiceContainer::GetService<IPost>());
    EXPECT_EQ(log.Count(" to remove"), 1);

    ServiceContainer::AddService<IPost>(post);
    Restart();
    EXPECT_FALSE(ServiceContainer::GetService<IPost>());
}

TEST_F(CoreRuntimeTest, ASingletonIsMadeOnceAndOutlastsScenesAndImpostors) {
    LoadScene("[]");
    const Ref<Mayor> mayor = Mayor::Instance();
    mayor->Initialize();
    EXPECT_EQ(mayor->oaths, 1);
    EXPECT_EQ(mayor->Name(), "(Singleton) Mayor");

    EXPECT_TRUE(SceneObject::Create("Impostor").AddComponent<Mayor>()->IsInitialized());
    LoadScene("[]");
    EXPECT_EQ(mayor, &Mayor::Instance());

    // Once its object is destroyed, Instance makes a new Mayor, whose own count starts at 0 and
    // reaches 1.
    DestroyImmediately(mayor->GetObject());
    EXPECT_EQ(Mayor::Instance().oaths, 1);
}

TEST_F(CoreRuntimeTest, TheUpdaterRunsWhatIsAddedDuringItsPass) {
    struct Ticker : Object, Pellimore::IUpdatable {
        void Update() override {
            ++ticks;
            // The exchange clears recruit before Add, so second joins once. It ticks in the same
            // pass and again in the next step: 2 in all.
            if (recruit) Pellimore::ServiceUpdater::Instance().Add(std::exchange(recruit, nullptr));
        }
        Ticker* recruit = nullptr;
        int ticks = 0;
    } first, second;
    first.recruit = &second;
    Pellimore::ServiceUpdater::Instance().Add(first);
    Step();
    Pellimore::ServiceUpdater::Instance().Remove(first);
    Step();
    EXPECT_EQ(first.ticks, 1);
    EXPECT_EQ(second.ticks, 2);
}

TEST_F(CoreRuntimeTest, TheDispatcherRunsWorkOnTheMainThreadAndReportsFailure) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::thread::id ranOn;
    std::future<bool> done, failed;
    std::thread([&] {
        // The inner Enqueue comes from work that is already running, and the same Step still runs
        // it. Joining the thread first makes sure that both futures are set before they are read.
        done = dispatcher.EnqueueAsync([&] { dispatcher.Enqueue([&] { ranOn = std::this_thread::get_id(); }); });
        failed = dispatcher.EnqueueAsync([] { throw std::runtime_error("no"); });
    }).join();
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(done.get());
    // The exception waits in the future for get and does not escape from Step.
    EXPECT_THROW(failed.get(), std::runtime_error);
}

}  // namespace
