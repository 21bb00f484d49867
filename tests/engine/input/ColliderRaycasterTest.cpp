/*
 * Casts rays from screen points through the cameras' raycasters and checks which colliders are hit
 * and in what order.
 */
#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace {

using ColliderRaycasterTest = EngineTest;

TEST_F(ColliderRaycasterTest, FindsWhatEachCameraSeesFrontmostFirst) {
    // AtFarPlane is 1 thick, so its front lies at 49.5, just within the far plane at 50, while
    // Beyond lies past it. Unseen is straight ahead of Eye, but on a layer that Eye does not draw.
    // Badge is 90 away and still comes first, because its camera has the greater depth.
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
    // At the corner the ray passes the small boxes and meets only the one that is 200 wide.
    EXPECT_THAT(namesAt({0, 0}), testing::ElementsAre("AtFarPlane"));
}

// A bird perched inside the box round an engine takes the finger before the engine; what is no rider, and a rider
// beyond the box, keep their places.
TEST_F(ColliderRaycasterTest, ARiderMetInsideWhatCarriesItComesFirst) {
    // The ray meets Engine at 8, Scarf at 8.5, Bird at 9 and Beyond at 13.5. Engine's box reaches
    // from 8 to 12, so Bird is met inside it and, being a rider, moves ahead of Engine. Scarf is
    // no rider and Beyond lies outside the box, so both stay in order of distance.
    LoadScene(R"(
- {name: Events, components: {EventSystem: {}}}
- {name: Eye, components: {Camera: {}, ColliderRaycaster: {}}}
- name: Engine
  position: [0, 0, 10]
  components: {BoxCollider: {size: 4}}
  children:
    - {name: Bird, position: [0, 0, -0.5], components: {SphereCollider: {radius: 0.5, rider: true}}}
    - {name: Scarf, position: [0, 0, -1], components: {BoxCollider: {size: 1}}}
    - {name: Beyond, position: [0, 0, 4], components: {SphereCollider: {radius: 0.5, rider: true}}}
)");
    std::vector<std::string> names;
    for (const PointerHit& hit : EventSystem::Current()->RaycastAll(Screen::Size() / 2.0f))
        names.push_back(hit.object->Name());
    EXPECT_THAT(names, testing::ElementsAre("Bird", "Engine", "Scarf", "Beyond"));
}

}  // namespace
