/*
 * Checks how scene, template and asset text becomes live objects: fields of many shapes,
 * references by path, wired events, presets, and the errors for mistakes. A small set of bus types
 * describes its members to the type system, and the tests write YAML against those names and
 * compare the resulting objects. The types must be registered before a scene names them, which the
 * fixture does in its constructor. The last test covers the JSON parser on its own.
 */
#include "engine/assets/DataAsset.h"
#include "engine/events/SceneEvent.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values have gaps, so reading a name as its position in the list would give a wrong mood.
enum class Mood { Calm, Cheerful = 4, Sleepy = 8 };

struct Stop {
    static void Describe(TypeBuilder<Stop>& type) {
        type.Field("place", &Stop::place);
        type.Field("seconds", &Stop::seconds);
    }

    Ref<Transform> place;
    // Kept when the text gives no seconds.
    float seconds = 2;
};

class Timetable : public DataAsset {
public:
    static void Describe(TypeBuilder<Timetable>& type) {
        type.Field("line", &Timetable::line);
        type.Field("bus", &Timetable::bus);
    }

    int line = 0;
    AssetRef<ObjectTemplate> bus;
};

class Bus : public SceneComponent {
public:
    static void Describe(TypeBuilder<Bus>& type) {
        type.Field("mood", &Bus::mood);
        type.Field("paint", &Bus::paint);
        type.Field("stops", &Bus::stops);
        type.Field("leader", &Bus::leader);
        type.Field("timetable", &Bus::timetable);
        type.Field("onArrived", &Bus::onArrived);
        // A property can be read, but a scene that tries to set it gets an error, unlike a field.
        type.Property("riders", &Bus::riders);
        type.Operation("Board", &Bus::Board);
        type.Operation("Follow", &Bus::Follow);
    }

    void Board(int count) { riders += count; }
    // Takes two arguments, while onArrived carries one, so an event can call it only with
    // constants written in the scene.
    void Follow(Bus& other, Mood newMood) {
        leader = other;
        mood = newMood;
    }

    Mood mood = Mood::Calm;
    Color paint;
    std::vector<Stop> stops;
    Ref<Bus> leader;
    AssetRef<Timetable> timetable;
    SceneEvent<int> onArrived;
    int riders = 0;
    // Taken in OnCreated, to show that an object already stands in its place when that hook runs.
    Vec3 createdAt;

private:
    void OnCreated() override { createdAt = GetTransform().Position(); }
};

class NightBus : public Bus {};

class LoadingTest : public EngineTest {
protected:
    LoadingTest() { Register<Bus, NightBus, Timetable>(); }
};

TEST_F(LoadingTest, FieldsOfEveryShapeAreReadAlsoForADerivedType) {
    AddData("nine", "{type: Timetable, line: 9}");
    LoadScene(R"(
- name: One
  components:
    NightBus:
      mood: Sleepy
      paint: ["#FF0000", 0.5]
      stops: [{place: Depot/Door}, {place: ., seconds: 5}]
      leader: "/Two:Bus#2"
      timetable: nine
- name: Two
  components: {Bus: {timetable: nine}, Bus#b: {timetable: {type: Timetable, line: 4}}}
- {name: Depot, children: [{name: Door}]}
)");
    const Bus& bus = *Find<Bus>("One");
    EXPECT_EQ(bus.mood, Mood::Sleepy);
    EXPECT_EQ(bus.paint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(bus.leader->timetable->line, 4);
    // Both name the same asset, so they must share one object instead of loading it twice.
    EXPECT_EQ(bus.timetable, Find<Bus>("Two")->timetable);
    // A path of "." means the object that holds the component, and the first stop keeps the
    // default of 2 seconds.
    EXPECT_EQ(bus.Type().GetField("stops").Get(bus).ToJson(),
              R"([{"place":"/Depot/Door","seconds":2.0},{"place":"/One","seconds":5.0}])");
}

TEST_F(LoadingTest, AMistakeNamesTheFileAndTheObjectAndSparesTheRest) {
    // Each pair holds the components of one object and a part of the message they must cause.
    // Street exists but has no Bus, so its message differs from that for Nowhere.
    const std::pair<std::string, std::string> cases[] = {
        {"Tram: {}", "unknown type 'Tram'"},
        {"Timetable: {}", "cannot be put on an object"},
        {"Bus: {speed: 1}", "has no field 'speed'"},
        {"Bus: {mood: Cross}", "one of Calm, Cheerful, Sleepy"},
        {"Bus: {stops: [{seconds: long}]}", "stops: seconds: expected a number"},
        {"Bus: {riders: 3}", "cannot be set"},
        {"Bus: {leader: Nowhere}", "no object 'Nowhere'"},
        {"Bus: {leader: Street}", "nothing of the type"},
        {"Bus: {timetable: lost}", "data/lost.json is missing"},
        {"Bus: {onArrived: [Bus.Fly]}", "no operation 'Fly'"},
        {"Bus: {onArrived: [Bus.Follow]}", "needs 2 argument"},
        {"Bus: {onArrived: [{call: Bus.Board, with: many}]}", "expected a whole number"},
    };
    for (const auto& [components, problem] : cases) {
        LoadScene("[{name: Street, children: [{name: Odd, components: {" + components + "}}]}, {name: After}]", "Town");
        // Exactly one failure is expected for each mistake, and the object after the faulty one
        // must still be loaded.
        EXPECT_THAT(log.TakeFailures(), ElementsAre(AllOf(HasSubstr("Town.yaml: /Street/Odd"), HasSubstr(problem))));
        EXPECT_TRUE(Scene::Find("After"));
    }
}

TEST_F(LoadingTest, WiredCallsPassConstantsOrTheEventsArguments) {
    LoadScene(R"(
- name: One
  components:
    Bus:
      onArrived:
        - Two:Bus.Board
        - {call: Bus.Board, with: 10}
        - {on: Two, call: Bus.Follow, with: [One, Cheerful]}
        - {on: Two, set: SceneObject.active, to: false}
- {name: Two, components: {NightBus: {}}}
)");
    const Ref<Bus> one = Find<Bus>("One"), two = Find<Bus>("Two");
    // Two boards the event's 3, while One boards the constant 10 whatever the event carries.
    one->onArrived.Invoke(3);
    EXPECT_EQ(two->riders, 3);
    EXPECT_EQ(two->leader, one);
    EXPECT_EQ(two->mood, Mood::Cheerful);
    EXPECT_FALSE(two->GetObject().IsActiveSelf());

    DestroyImmediately(two->GetObject());
    one->onArrived.Invoke(3);
    // The calls to the destroyed Two are passed over, and One boards its 10 a second time.
    EXPECT_EQ(one->riders, 20);
}

TEST_F(LoadingTest, EachCopyOfATemplateRefersToItsOwnPartsAndToTheScene) {
    // The timetable names the template and the template names the timetable, so loading must cope
    // with the circle.
    AddData("loop", "{type: Timetable, bus: bus}");
    const auto original = AddTemplate("bus", R"(
name: Bus
components: {Bus: {stops: [{place: Door}], leader: /Leader, timetable: loop}}
children: [{name: Door}]
)");
    EXPECT_EQ(original->Prototype().GetComponent<Bus>()->timetable->bus, original);

    // This Door is a decoy: a copy that looked for its stop in the scene instead of among its own
    // parts would find it.
    LoadScene("[{name: Door}, {name: Leader, position: [1, 0, 0], components: {Bus: {}}}]");
    const auto first = Instantiate<Bus>(original);
    // The position is meant in the world, so the parent at x = 1 does not shift it, and it is set
    // before OnCreated runs.
    const auto second = Instantiate<Bus>(original, Vec3(0, 7, 0), Quat(), Find("Leader").GetTransform());
    EXPECT_EQ(second->createdAt, Vec3(0, 7, 0));
    for (const auto& copy : {first, second}) {
        EXPECT_EQ(copy->stops[0].place->Parent(), &copy->GetTransform());
        EXPECT_EQ(copy->leader, Find<Bus>("Leader"));
    }
    // The two copies and the leader make 3; the template's prototype does not count as part of the
    // scene.
    EXPECT_EQ(Scene::FindComponents<Bus>(Inactive::Include).size(), 3U);
}

TEST_F(LoadingTest, PresetsReachComponentsAddedLaterAndUnusedAssetsGoWithTheirScene) {
    AddData("nine", "{type: Timetable, line: 9}");
    LoadScene("{presets: {Bus: {mood: Cheerful, timetable: nine}}, objects: []}");
    const auto bus = SceneObject::Create("New").AddComponent<Bus>();
    // A plain Ref does not keep the asset loaded, so it can show when the asset goes.
    const Ref<Timetable> timetable = bus->timetable.Get();
    EXPECT_EQ(bus->mood, Mood::Cheerful);
    EXPECT_TRUE(timetable);

    LoadScene("[]");
    EXPECT_FALSE(timetable);
    // The presets went with their scene, so the field has its own default again.
    EXPECT_EQ(SceneObject::Create("New").AddComponent<Bus>()->mood, Mood::Calm);
}

TEST(Value, RefusesBrokenAndBottomlessJson) {
    // The second text nests 100000 arrays, which could exhaust the stack of a recursive parser, so
    // it must end in an ordinary error.
    for (const std::string& text : {std::string("{\"a\":"), std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_THROW(Value::FromJson(text), DataError);
    }
    // Keys keep their order instead of being sorted, and brackets inside a string do not count as
    // nesting.
    EXPECT_EQ(Value::FromJson(R"({"z": [1, 0.5], "a": "[\"["})").ToJson(), R"({"z":[1,0.5],"a":"[\"["})");
    // The number exceeds 2147483647, the largest 32-bit int, and must be refused instead of
    // wrapping round.
    EXPECT_THROW(FromValue<int>(Value::FromJson("3000000000")), DataError);
}

}  // namespace
