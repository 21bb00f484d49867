/*
 * Tests the steering arithmetic on bare vectors, then the same rules on animals moving in a pen.
 * The vector tests pass values straight to helper functions and need no scene. The scene tests
 * load a pen, give an order through AnimalSteeredObject and step frames, then read position,
 * velocity and speed limit from the SteeredAiAgent on the same object. Bounds, behaviour and known
 * obstacles live on that agent, so changing them there alters what the next frames do.
 */
#include "support/JourneyTest.h"
#include "world/steering/AnimalSteeredObject.h"
#include "world/steering/Steering.h"
#include "world/steering/SteeringUtils.h"

namespace {

using namespace AISteeringSystem;

class SteeringTest : public JourneyTest {
protected:
    /// A pen 10 by 10 round the origin, a wandering sheep in it, and a post to seek.
    void LoadPen(const std::string& agent = "") {
        // `agent` is placed right after the Bounds entry inside the agent's braces, so any text
        // passed must begin with a comma. The post is 3 above the ground so that a test can tell
        // whether its height is ignored.
        App::Start("");
        LoadScene(
            "- {name: Pen, components: {AgentBounds: {width: 10, depth: 10}}}\n"
            "- {name: Post, position: [4, 3, 0]}\n"
            "- {name: Sheep, components: {SteeredAiAgent: {Bounds: /Pen" +
            agent + "}, AnimalSteeredObject: {agent: .}}}\n");
        // One frame lets the components start before a test gives them orders.
        Step();
    }

    // Looked up at each call, so the reference always belongs to the scene loaded at that moment.
    static SteeredAiAgent& Agent() { return *Find<SteeredAiAgent>("Sheep"); }
    static AnimalSteeredObject& Animal() { return *Find<AnimalSteeredObject>("Sheep"); }
};

TEST_F(SteeringTest, BoundsHoldTheirLowerEdgesAndNotTheirUpperOnes) {
    LoadPen();
    const AgentBounds& pen = *Find<AgentBounds>("Pen");
    // The pen reaches from -5 to 5 on x and z. A point at -5 is inside and one at 5 is outside,
    // and a height of 9 makes no difference.
    const struct {
        Vec3 point;
        bool inside;
    } cases[] = {
        {{-5, 0, 0}, true}, {{0, 9, -5}, true}, {{5, 0, 0}, false}, {{0, 0, 5}, false}, {{4.99f, 0, 4.99f}, true}};
    for (const auto& each : cases) EXPECT_EQ(pen.Contains(each.point), each.inside) << Value(each.point).ToString();
}

TEST_F(SteeringTest, TruncatingKeepsTheHeightAndTurningKeepsTheLength) {
    // The limit of 2 applies to the length along the ground: x goes from 3 to 2, while y stays at
    // 4 and does not count towards it.
    Vec3 v{3, 4, 0};
    SteeringUtils::TruncateVector(v, 2);
    EXPECT_THAT(v, IsNear(Vec3{2, 4, 0}));
    Vec3 w{0, 0, 2};
    // Angle 0 points along +x, so a vector of length 2 along z becomes 2 along x. In the next call
    // an empty x and a z not given are left as they were.
    SteeredAiAgent::SteeringUtils::SetVectorAngle(w, 0);
    EXPECT_THAT(w, IsNear(Vec3{2, 0, 0}));
    EXPECT_THAT(MiscExtensions::With({1, 2, 3}, {}, 7), IsNear(Vec3{1, 7, 3}));
}

TEST_F(SteeringTest, OnlyAnObstacleAheadWithinTheFeelerPushesSideways) {
    const Vec3 east{5, 0, 0};
    // Movement is along +x, so the sign of the offset's x tells ahead from behind, and +z is the
    // left-hand side.
    const auto push = [&](Vec3 offset) { return Steering::AvoidanceForce(east, offset, 1, 1.5f, 4, 5); };
    EXPECT_THAT(push({-2, 0, 0}), IsNear(Vec3{})) << "behind";
    EXPECT_THAT(push({4.5f, 0, 0}), IsNear(Vec3{})) << "beyond the feeler";
    EXPECT_THAT(push({2, 0, 3}), IsNear(Vec3{})) << "wide of the way";
    // Dead ahead counts as the left-hand side: a quarter turn towards +z, weakened by how near it is.
    EXPECT_THAT(push({2, 0, 0}), IsNear(Vec3{0, 0, 5 * (1 - 4 / 16.f)}));
    // Moving the obstacle half a unit to either side must turn the push to the opposite side.
    EXPECT_LT(push({2, 0, 0.5f}).z, 0) << "away from an obstacle to the left";
    EXPECT_GT(push({2, 0, -0.5f}).z, 0) << "away from one to the right";
}

TEST_F(SteeringTest, AnAgentAtRestWandersOffSlowly) {
    LoadPen(", WanderRadius: 0.5, Mass: 5");
    Animal().Wander(false);
    Step();
    // After a single frame from rest the speed is the wander radius over the mass, 0.5 / 5 = 0.1.
    // The limit of 3 is set as well but is far from being reached.
    EXPECT_NEAR(Length(Agent().Velocity()), 0.1f, 1e-4f);
    EXPECT_EQ(Agent().MaxSpeed, 3);
}

TEST_F(SteeringTest, SeekingSetsTheSpeedAndStopsWhenTheTargetGoes) {
    LoadPen();
    Animal().Seek(Find("Post").GetTransform(), true);
    // The second argument chooses the pace: true sets a limit of 5, false a limit of 2.
    EXPECT_EQ(Agent().MaxSpeed, 5);
    StepSeconds(3);
    EXPECT_NEAR(Agent().GetTransform().Position().x, 4, 1);
    EXPECT_EQ(Agent().GetTransform().Position().y, 0) << "on the ground, whatever the post's height";
    Animal().Seek(Find("Post").GetTransform(), false);
    EXPECT_EQ(Agent().MaxSpeed, 2);

    // The agent must notice that its target is gone, drop the behaviour and lose its speed within
    // two frames, rather than go on to the last known place.
    Destroy(Find("Post"));
    Step(2);
    EXPECT_EQ(Agent().Behavior, AiAgent::SteeringBehavior::None);
    EXPECT_THAT(Agent().Velocity(), IsNear(Vec3{}));
}

TEST_F(SteeringTest, WithoutBoundsAnAnimalStandsStill) {
    LoadPen();
    Agent().Bounds = nullptr;
    Animal().Wander(true);
    StepSeconds(1);
    EXPECT_THAT(Agent().GetTransform().Position(), IsNear(Vec3{}));
}

TEST_F(SteeringTest, AnAnimalKeepsClearOfTheOthersItKnowsButNotOfProps) {
    // A lamb stands in the pen; a sheep stands half inside it, and another beside a trough.
    App::Start("");
    LoadScene(
        "- {name: Pen, components: {AgentBounds: {width: 10, depth: 10}}}\n"
        "- {name: Trough, position: [0, 0, 3], components: {AgentObstacle: {radius: 1}}}\n"
        "- {name: Lamb, components: {AgentObstacle: {radius: 0.8}, SteeredAiAgent: {Bounds: /Pen}, "
        "AnimalSteeredObject: {agent: .}}}\n"
        "- {name: Sheep, position: [0.5, 0, 0], components: {AgentObstacle: {radius: 0.8}, SteeredAiAgent: "
        "{Bounds: /Pen}, AnimalSteeredObject: {agent: .}}}\n"
        "- {name: Ewe, position: [0, 0, 3.5], components: {SteeredAiAgent: {Bounds: /Pen}, "
        "AnimalSteeredObject: {agent: .}}}\n"
        "- {name: Spot}\n");
    Step();
    SteeredAiAgent& lamb = *Find<SteeredAiAgent>("Lamb");
    SteeredAiAgent& sheep = *Find<SteeredAiAgent>("Sheep");
    SteeredAiAgent& ewe = *Find<SteeredAiAgent>("Ewe");
    // Stops their own behaviour first, so that any movement seen afterwards comes from keeping
    // apart.
    for (SteeredAiAgent* each : {&lamb, &sheep, &ewe}) each->GetComponent<AnimalSteeredObject>()->StopStates();
    // Knowledge goes one way, so lamb and sheep each have to be told of the other. The ewe is told
    // of the trough, which is a prop and not an animal.
    lamb.AddObstacle(Find<AgentObstacle>("Sheep"));
    sheep.AddObstacle(Find<AgentObstacle>("Lamb"));
    ewe.AddObstacle(Find<AgentObstacle>("Trough"));
    const auto apart = [&] { return Distance(lamb.GetTransform().Position(), sheep.GetTransform().Position()); };

    Step();
    // They start 0.5 apart and one frame brings them to 1.6, the sum of the two radii of 0.8. The
    // ewe stands 0.5 from a trough of radius 1 and is not moved.
    EXPECT_NEAR(apart(), 1.6f, 1e-3f) << "out of each other, both circles apart";
    EXPECT_THAT(ewe.GetTransform().Position(), IsNear(Vec3{0, 0, 3.5f})) << "a prop is only steered round";

    // Held up by a finger, the sheep is no longer in the lamb's way.
    AnimalSteeredObject& held = *sheep.GetComponent<AnimalSteeredObject>();
    // Disabled before it is moved. The sheep is then only 0.2 to the side of the lamb, which would
    // push the lamb away if the sheep still counted.
    held.SetEnabled(false);
    const Vec3 lambAt = lamb.GetTransform().Position();
    sheep.GetTransform().SetPosition(lambAt + Vec3{0.2f, 2, 0});
    Step();
    EXPECT_THAT(lamb.GetTransform().Position(), IsNear(lambAt));

    // On its way to a place of its own, knowing none in its way, the sheep goes on, and the lamb that stands there
    // makes way.
    sheep.ClearObstacles();
    Find("Spot").GetTransform().SetPosition(lambAt);
    sheep.GetTransform().SetPosition(lambAt + Vec3{3, 0, 0});
    held.SetEnabled(true);
    held.Seek(Find("Spot").GetTransform(), false);
    StepSeconds(3);
    EXPECT_GE(apart(), 1.6f - 1e-3f);
    EXPECT_LT(Distance(sheep.GetTransform().Position(), lambAt), 0.5f) << "it reached the lamb's place";
}

}  // namespace
