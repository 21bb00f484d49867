/*
 * Loads a scene, steps it once and casts rays straight down from three track nodes, expecting the
 * ground's collider about 0.2 below each.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using LandscapeInGameTest = EngineTest;

TEST_F(LandscapeInGameTest, RaysFindTheGroundJustUnderTheRailsNodes) {
    OpenScene("Countryside");
    Step();
    const Ref<Collider> ground = Find<Collider>("Landscape/Ground");
    for (const char* node : {"Start/Nodes/Node2", "High/Nodes/Node1", "End/Nodes/Node2"}) {
        const auto hit = ground->Raycast(Ray(Find(node).GetTransform().Position(), Axis::Down), 5);
        ASSERT_TRUE(hit) << node;
        // The tolerance lets the ground lie 0.1 to 0.3 below.
        EXPECT_NEAR(hit->distance, 0.2f, 0.1f) << node;
    }
}

}  // namespace
