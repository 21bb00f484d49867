#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace {

using ColliderRaycasterTest = EngineTest;

TEST_F(ColliderRaycasterTest, FindsWhatEachCameraSeesFrontmostFirst) {
    LoadScene(R"(
- {name: Events, components: {EventSystem: {}}}
- {name: Eye, components: {Camera: {farClipPlane: 50, cullingMask: Default}, ColliderRaycaster: {}}}
- {name: Over, position: [100, 0, 0], components: {Camera: {depth: 1, cullingMask: UI}, ColliderRaycaster: {}}}
- {name: AtFarPlane, position: [0, 0, 50], components: {BoxCollider: {size: [200, 200, 1]}}}
- {name: Beyond, position: [0, 0, 52], components: {BoxCollider: {}}}
- {name: Zone, position: [0, 0, 10], components: {BoxCollider: {isTrigger: true}}}
- {name: Unseen, layer: UI, position: [0, 0, 5], components: {BoxCollider: {}}}
- {name: Badge, layer: UI, position: [100, 0, 90], components: {BoxCollider: {}}}
)");
    const auto namesAt = [](Vec2 point) {
        std::vector<std::string> names;
        for (const PointerHit& hit : EventSystem::Current()->RaycastAll(point)) names.push_back(hit.object->Name());
        return names;
    };
    EXPECT_THAT(namesAt(Screen::Size() / 2.0f), testing::ElementsAre("Badge", "Zone", "AtFarPlane"));
    EXPECT_THAT(namesAt({0, 0}), testing::ElementsAre("AtFarPlane"));
}

}  // namespace
