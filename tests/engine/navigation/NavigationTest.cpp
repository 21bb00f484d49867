/*
 * Loads a platform with a wall on it, asks for points on the walkable surface, and then steps
 * frames until an agent has walked from one side of the wall to the other. The position is checked
 * in every polled frame, since the end point alone would not show a walk through the wall.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "support/EngineTest.h"

namespace {

using NavigationTest = EngineTest;

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndStaysOnTheSurface) {
    LoadScene(R"(
- name: Platform
  components: {NavMeshSurface: {}, BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 10]}}
  children: [{name: Wall, position: [0, 0.75, -2], components: {BoxCollider: {size: [1, 1.5, 6]}}}]
- {name: Walker, position: [-5, 0, -3], components: {NavMeshAgent: {}}}
)");
    EXPECT_FALSE(NavMeshSurface::SamplePosition({0, 0, 20}, 5));
    // The platform ends at z = 5, and the surface stops about half a unit before that edge.
    EXPECT_THAT(NavMeshSurface::SamplePosition({5, 0, 7}, 5).value(), IsNear(Vec3(5, 0, 4.5f), 0.3f));

    const auto agent = Find<NavMeshAgent>("Walker");
    ASSERT_TRUE(agent->SetDestination({5, 0, -3}));
    EXPECT_TRUE(StepUntil([&] {
        const Vec3 position = agent->GetTransform().Position();
        // The wall fills x from -0.5 to 0.5 and z from -5 to 1, so while |x| is at most 0.5 the
        // agent must be in the gap beyond z = 1.
        EXPECT_TRUE(std::abs(position.x) > 0.5f || position.z > 1) << "it walks through the wall";
        return !agent->HasPath();
    }));
    EXPECT_THAT(agent->GetTransform().Position(), IsNear(Vec3(5, 0, -3), 0.25f));
    EXPECT_FALSE(agent->SetDestination({100, 0, 0}));
}

}  // namespace
