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
        App::Start("");
        LoadScene(
            "- {name: Pen, components: {AgentBounds: {width: 10, depth: 10}}}\n"
            "- {name: Post, position: [4, 3, 0]}\n"
            "- {name: Sheep, components: {SteeredAiAgent: {Bounds: /Pen" +
            agent + "}, AnimalSteeredObject: {agent: .}}}\n");
        Step();
    }

    static SteeredAiAgent& Agent() { return *Find<SteeredAiAgent>("Sheep"); }
    static AnimalSteeredObject& Animal() { return *Find<AnimalSteeredObject>("Sheep"); }
};

TEST_F(SteeringTest, BoundsHoldTheirLowerEdgesAndNotTheirUpperOnes) {
    LoadPen();
    const AgentBounds& pen = *Find<AgentBounds>("Pen");
    const struct {
        Vec3 point;
        bool inside;
    } cases[] = {
        {{-5, 0, 0}, true}, {{0, 9, -5}, true}, {{5, 0, 0}, false}, {{0, 0, 5}, false}, {{4.99f, 0, 4.99f}, true}};
    for (const auto& each : cases) EXPECT_EQ(pen.Contains(each.point), each.inside) << Value(each.point).ToString();
}

TEST_F(SteeringTest, TruncatingKeepsTheHeightAndTurningKeepsTheLength) {
    Vec3 v{3, 4, 0};
    SteeringUtils::TruncateVector(v, 2);
    EXPECT_THAT(v, IsNear(Vec3{2, 4, 0}));
    Vec3 w{0, 0, 2};
    SteeredAiAgent::SteeringUtils::SetVectorAngle(w, 0);
    EXPECT_THAT(w, IsNear(Vec3{2, 0, 0}));
    EXPECT_THAT(MiscExtensions::With({1, 2, 3}, {}, 7), IsNear(Vec3{1, 7, 3}));
}

TEST_F(SteeringTest, OnlyAnObstacleAheadWithinTheFeelerPushesSideways) {
    const Vec3 east{5, 0, 0};
    const auto push = [&](Vec3 offset) { return Steering::AvoidanceForce(east, offset, 1, 1.5f, 4, 5); };
    EXPECT_THAT(push({-2, 0, 0}), IsNear(Vec3{})) << "behind";
    EXPECT_THAT(push({4.5f, 0, 0}), IsNear(Vec3{})) << "beyond the feeler";
    EXPECT_THAT(push({2, 0, 3}), IsNear(Vec3{})) << "wide of the way";
    // Dead ahead counts as the left-hand side: a quarter turn towards +z, weakened by how near it is.
    EXPECT_THAT(push({2, 0, 0}), IsNear(Vec3{0, 0, 5 * (1 - 4 / 16.f)}));
    EXPECT_LT(push({2, 0, 0.5f}).z, 0) << "away from an obstacle to the left";
    EXPECT_GT(push({2, 0, -0.5f}).z, 0) << "away from one to the right";
}

TEST_F(SteeringTest, AnAgentAtRestWandersOffSlowly) {
    LoadPen(", WanderRadius: 0.5, Mass: 5");
    Animal().Wander(false);
    Step();
    EXPECT_NEAR(Length(Agent().Velocity()), 0.1f, 1e-4f);
    EXPECT_EQ(Agent().MaxSpeed, 3);
}

TEST_F(SteeringTest, SeekingSetsTheSpeedAndStopsWhenTheTargetGoes) {
    LoadPen();
    Animal().Seek(Find("Post").GetTransform(), true);
    EXPECT_EQ(Agent().MaxSpeed, 5);
    StepSeconds(3);
    EXPECT_NEAR(Agent().GetTransform().Position().x, 4, 1);
    EXPECT_EQ(Agent().GetTransform().Position().y, 0) << "on the ground, whatever the post's height";
    Animal().Seek(Find("Post").GetTransform(), false);
    EXPECT_EQ(Agent().MaxSpeed, 2);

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

}  // namespace
