/*
 * Exercises the physics engine through scenes written as text: ray and box queries, zones that
 * report visitors, and bodies that fall, rest, sleep or are moved by their transforms. A Sensor on
 * an object logs the callbacks it gets, and a test moves things, steps a few frames and takes the
 * log to compare it. Queries answer at once from the current transforms, while zone and contact
 * events need steps before they appear.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Logs zone and contact callbacks as text in the order they arrive, so one comparison checks kind,
// partner and order. Stays are only counted, because they come again on each physics step and
// would flood the log.
class Sensor : public SceneComponent {
public:
    void OnZoneEnter(Collider& other) override {
        events.push_back("enter " + other.Name());
        // Destroys the visitor in the middle of the physics callback. It takes the object that
        // carries the body, not the collider's own object, which may be a child of it.
        if (destroysVisitors) DestroyImmediately(other.BodyObject());
    }
    void OnZoneStay(Collider&) override { ++stays; }
    void OnZoneExit(Collider& other) override { events.push_back("exit " + other.Name()); }
    void OnContactBegin(const Contact& contact) override { events.push_back("touch " + contact.GetObject().Name()); }
    void OnContactEnd(const Contact& contact) override { events.push_back("leave " + contact.GetObject().Name()); }

    std::vector<std::string> events;
    int stays = 0;
    bool destroysVisitors = false;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        Register<Sensor>();
        // Only Default meets Default; the other two layers touch nothing. Queries do not go by
        // this table: a ray still finds an object on the Ghost layer.
        Layers::Get().Define(Value::FromJson(R"({"Default": ["Default"], "Ghost": [], "IgnoreRays": []})"));
    }

    // Empties the log as it reads it, so each expectation covers just the events since the last
    // call.
    static std::vector<std::string> Take(std::string_view name) {
        return std::exchange(Find<Sensor>(name)->events, {});
    }
    static Transform& TransformOf(std::string_view name) { return Find(name).GetTransform(); }

    // Sets the transform directly, as game code would, and then gives physics three steps to
    // notice the move and report it.
    void MoveTo(std::string_view name, Vec3 position) {
        TransformOf(name).SetPosition(position);
        Step(3);
    }
};

TEST_F(PhysicsTest, RaysHitEachShapeAtItsScaledSurfaceAsSoonAsItExists) {
    for (const std::string collider : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {height: 1}",
                                       "MeshCollider: {mesh: builtin/cube}"}) {
        SCOPED_TRACE(collider);
        LoadScene("[{name: Shape, position: [3, 1, 0], rotation: [0, 30, 0], scale: 2, components: {" + collider +
                  "}}]");
        // Each shape is one unit high, so at scale 2 around y = 1 its top is at y = 2. The ray
        // from y = 10 meets it after 8, and a reach of 7.9 falls just short.
        const Ray down({3, 10, 0}, Axis::Down);
        const auto hit = Physics::Raycast(down);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 8, 0.02);
        EXPECT_THAT(hit->normal, IsNear(Axis::Up, 0.05f));
        EXPECT_NEAR(hit->collider->GetBounds().max.y, 2, 1e-3);
        EXPECT_FALSE(Physics::Raycast(down, 7.9f));

        // No step lies between the changes and the queries below, so a query must pick up a moved,
        // scaled or disabled collider by itself.
        TransformOf("Shape").SetPosition({30, 1, 0});
        EXPECT_FALSE(Physics::Raycast(down));
        TransformOf("Shape").SetLocalScale(Vec3(4));
        // At scale 4 the top rises to 1 + 2 = 3, which leaves 7 of the way from y = 10.
        EXPECT_NEAR(hit->collider->Raycast({{30, 10, 0}, Axis::Down}).value().distance, 7, 0.02);
        hit->collider->SetEnabled(false);
        EXPECT_FALSE(Physics::Raycast({{30, 10, 0}, Axis::Down}));
    }
}

TEST_F(PhysicsTest, QueriesChooseByLayerAndZoneAndSkipWhatTheyStartIn) {
    LoadScene(R"(
- {name: Far, position: [0, 0, 9], components: {BoxCollider: {}}}
- {name: Zone, position: [0, 0, 6], components: {BoxCollider: {isTrigger: true}}}
- {name: Ghost, position: [0, 0, 3], layer: Ghost, components: {BoxCollider: {}}}
- {name: Unseen, position: [0, 0, 2], layer: IgnoreRays, components: {BoxCollider: {}}}
- {name: Around, components: {BoxCollider: {}}}
- {name: Beside, position: [1.2, 0, 4], components: {SphereCollider: {}}}
)");
    const Ray ray({}, Axis::Forward);
    const LayerMask plain = LayerMask::Of({"Default"});
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) names.push_back(hit.GetObject().Name());
    // Hits come nearest first. Around is left out because the ray starts inside it, Unseen because
    // of its layer, and Beside because its sphere begins at x = 0.7.
    EXPECT_THAT(names, ElementsAre("Ghost", "Zone", "Far"));
    EXPECT_EQ(Physics::Raycast(ray, 100, plain, Zones::Ignore).value().GetObject().Name(), "Far");

    const auto swept = Physics::BoxCast(ray, {1.5f, 0.2f, 0.5f}, {}, 100, plain);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->GetObject().Name(), "Beside");
    // The box reaches 1.5 to the side, so it catches the sphere that the thin ray missed. The
    // sphere's front is at z = 3.5 and the box reaches 0.5 ahead of its centre, which leaves 3.
    EXPECT_NEAR(swept->distance, 3, 0.05);
}

// Rock stays inside Zone throughout, but neither has a body, so no event names it. Train has the
// body and its child Nose the collider: events name Nose, and Train's own Sensor hears of them
// too.
constexpr auto Crossing = R"(
- {name: Zone, rotation: [0, 45, 0], components: {BoxCollider: {isTrigger: true, size: 4}, Sensor: {}}}
- {name: Rock, components: {BoxCollider: {}}}
- name: Train
  position: [-10, 0, 0]
  components: {RigidBody: {isKinematic: true}, Sensor: {}}
  children: [{name: Nose, components: {SphereCollider: {radius: 0.2}}}]
)";

TEST_F(PhysicsTest, ZonesReportBodiesMovedByTheirTransformByTrueShape) {
    LoadScene(Crossing);
    // The turned zone's face is 2 from its centre along this diagonal, and Nose is about 3.4 away
    // with a radius of 0.2, so they are apart. The zone's bounding box reaches 2.83 on each axis
    // and does overlap.
    MoveTo("Train", {2.4f, 0, 2.4f});
    EXPECT_THAT(Take("Zone"), IsEmpty()) << "only the bounding boxes overlap";

    MoveTo("Train", {});
    EXPECT_THAT(Take("Zone"), ElementsAre("enter Nose"));
    EXPECT_THAT(Take("Train"), ElementsAre("enter Zone"));
    Find<Sensor>("Zone")->stays = 0;
    StepSeconds(1);
    // Stays come with the fixed physics step, 50 to a second; one more or less depends on where
    // the second begins.
    EXPECT_NEAR(Find<Sensor>("Zone")->stays, 50, 1);

    // A change to a layer that meets nothing counts as leaving, and the change back as entering,
    // though nothing has moved.
    Find("Nose").SetLayer(Layer::Named("Ghost"));
    Step(2);
    Find("Nose").SetLayer({});
    Step(2);
    MoveTo("Zone", {20, 0, 0});
    EXPECT_THAT(Take("Zone"), ElementsAre("exit Nose", "enter Nose", "exit Nose"));
}

TEST_F(PhysicsTest, AZoneMayDestroyWhatEntersIt) {
    LoadScene(Crossing);
    Find<Sensor>("Zone")->destroysVisitors = true;
    MoveTo("Train", {});
    // The zone hears no exit for a visitor that was destroyed while inside.
    EXPECT_THAT(Take("Zone"), ElementsAre("enter Nose"));
    EXPECT_FALSE(Scene::Find("Train"));
}

TEST_F(PhysicsTest, ABodyFallsRestsAndYieldsToItsTransform) {
    LoadScene(R"(
- {name: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
- {name: Crate, position: [0, 3, 0], components: {RigidBody: {}, BoxCollider: {center: [0, 0.5, 0]}, Sensor: {}}}
)");
    StepSeconds(6);
    // The crate's collider is raised by half its height, so the object's position is its underside
    // and rests at the floor's top, y = 0.
    EXPECT_THAT(TransformOf("Crate").Position(), IsNear(Vec3(), 0.05f));
    EXPECT_THAT(Take("Crate"), ElementsAre("touch Floor"));

    TransformOf("Floor").SetPosition({0, -1.5f, 0});
    StepSeconds(6);
    EXPECT_NEAR(TransformOf("Crate").Position().y, -1, 0.05) << "losing its support wakes it";

    MoveTo("Crate", {5, 4, 0});
    EXPECT_THAT(TransformOf("Crate").Position(), IsNear(Vec3(5, 4, 0), 0.1f));
    Find<RigidBody>("Crate")->SetKinematic(true);
    StepSeconds(1);
    EXPECT_GT(TransformOf("Crate").Position().y, 3.9f);

    Find<RigidBody>("Crate")->SetKinematic(false);
    // With no free axis left, the body is dynamic again but gravity cannot move it.
    Find<RigidBody>("Crate")->SetFreedom({}, {});
    StepSeconds(1);
    EXPECT_GT(TransformOf("Crate").Position().y, 3.9f);
}

TEST_F(PhysicsTest, AKinematicBodyTouchesASleepingFrozenOne) {
    LoadScene(R"(
- {name: Leaves, components: {RigidBody: {moveAxes: 0, turnAxes: 0}, BoxCollider: {}, Sensor: {}}}
- {name: Train, position: [-5, 0, 0], components: {RigidBody: {isKinematic: true}, BoxCollider: {}}}
)");
    StepSeconds(3);
    // Two unit boxes overlap when their centres are less than 1 apart: -0.7 touches, 0 keeps the
    // same contact without a second event, and 5 parts them.
    for (const float x : {-0.7f, 0.0f, 5.0f}) MoveTo("Train", {x, 0, 0});
    EXPECT_THAT(Take("Leaves"), ElementsAre("touch Train", "leave Train"));
    EXPECT_EQ(TransformOf("Leaves").Position(), Vec3());
}

}  // namespace
