/*
 * Plays a smoke transition between two staged scenes and checks when the smoke and the loader are
 * active on either side of the swap.
 */
#include "engine/render/resources/Sprite.h"
#include "services/content/SmokeTransition.h"
#include "support/ServicesTest.h"

namespace {

using SmokeTransitionTest = ServicesTest;

TEST_F(SmokeTransitionTest, CoversTheScreenFromOneSceneIntoTheNext) {
    AddScene("Next", "[{from: ui/smoke-screen}]");
    Stage("[{from: ui/smoke-screen}]");
    StepSeconds(0.6f);  // Its own smoke is still clearing.
    Scene::FindComponent<SmokeTransition>()->TransitionIn(SceneReference("Next"), nullptr);
    StepSeconds(0.95f);
    EXPECT_TRUE(Find("Smoke").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Loader").IsActiveInHierarchy());
    EXPECT_TRUE(StepUntil([] { return Find("Loader").IsActiveInHierarchy(); }, 0.1f));

    ASSERT_TRUE(StepUntil([] { return Scene::Name() == "Next"; }));
    StepSeconds(1.1f);
    EXPECT_TRUE(Find("Smoke").IsActiveInHierarchy());
    // At 60 frames a second, the smoke must go between frame 67 and frame 78 after the swap.
    StepSeconds(0.2f);
    EXPECT_FALSE(Find("Smoke").IsActiveInHierarchy());
}

}  // namespace
