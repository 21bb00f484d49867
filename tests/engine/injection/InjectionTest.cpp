/*
 * Checks where an injected value comes from when the project, the scene and an object each bind
 * the same interface. A component that is also an installer binds itself as the clock, and a
 * watcher notes the hour of the clock it was given, so the number seen tells which context
 * answered.
 */
#include "engine/scene/Installer.h"
#include "support/EngineTest.h"

namespace {

struct IClock {
    virtual ~IClock() = default;
    virtual int Hour() const = 0;
};

class TowerClock : public Installer, public IClock {
public:
    static void Describe(TypeBuilder<TowerClock>& type) { type.Field("hour", &TowerClock::hour); }
    // Binds the component itself, so whoever is given the clock reads this component's hour.
    void InstallBindings(Container& container) override { container.Bind<IClock>(this); }
    int Hour() const override { return hour; }

    int hour = 0;
};

struct Bell : Object {
    static void Describe(TypeBuilder<Bell>& type) { type.Inject(&Bell::Construct); }
    // Reads the hour once, so strokes records for good which clock the bell was built with.
    void Construct(Ref<IClock> clock) { strokes = clock->Hour(); }

    int strokes = 0;
};

struct BellInstaller : AssetInstaller {
    void InstallBindings(Container& container) override { container.BindLazily<Bell>(); }
};

class Watcher : public SceneComponent {
public:
    static void Describe(TypeBuilder<Watcher>& type) {
        type.Inject(&Watcher::clock);
        type.InjectOptional(&Watcher::bell);
    }
    // Injection comes before OnCreated, so a null clock here means that nothing was bound.
    void OnCreated() override { hourSeen = clock ? clock->Hour() : -1; }

    Ref<IClock> clock;
    Ref<Bell> bell;
    int hourSeen = 0;
};

class InjectionTest : public EngineTest {
protected:
    InjectionTest() { Register<TowerClock, BellInstaller, Watcher>(); }
};

TEST_F(InjectionTest, TheNearestContextWinsAndTheProjectOutlastsScenes) {
    // The project context has to exist before the scene whose objects fall back on it.
    Instantiate(AddTemplate("project", R"(
name: Project
components: {ProjectContext: {installers: [{type: BellInstaller}]}, TowerClock: {hour: 1}}
)"));
    LoadScene(R"(
- {name: Outside, components: {Watcher: {}}}
- {name: Square, components: {TowerClock: {hour: 2}}}
- name: House
  components: {ObjectContext: {}, TowerClock: {hour: 3}}
  children: [{name: Inside, components: {Watcher: {}}}]
)");
    const Ref<Bell> bell = Find<Watcher>("Outside")->bell;
    EXPECT_EQ(Find<Watcher>("Outside")->hourSeen, 2);
    EXPECT_EQ(Find<Watcher>("Inside")->hourSeen, 3);
    // A component added later is injected from the same nearest context as those loaded with the
    // scene.
    EXPECT_EQ(Find("House").AddComponent<Watcher>()->hourSeen, 3);
    // Outside asked for the bell and sees hour 2 itself, but the bell is bound in the project and
    // gets the project's clock.
    EXPECT_EQ(bell->strokes, 1);

    LoadScene("[]");
    const auto later = Instantiate<Watcher>(AddTemplate("watcher", "{name: Later, components: {Watcher: {}}}"));
    // Square's clock went with its scene, so the project's hour 1 answers, and the bell is still
    // the same object.
    EXPECT_EQ(later->hourSeen, 1);
    EXPECT_EQ(later->bell, bell);
}

TEST_F(InjectionTest, OnlyARequiredBindingIsMissed) {
    LoadScene("[{name: Lonely, components: {Watcher: {}}}]");
    // The watcher lacks both its clock and its bell, yet only the required clock is reported.
    EXPECT_THAT(log.TakeFailures(), testing::ElementsAre(testing::HasSubstr("Nothing is bound to IClock at /Lonely")));
    EXPECT_EQ(Find<Watcher>("Lonely")->hourSeen, -1);
}

}  // namespace
